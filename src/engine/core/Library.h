#pragma once

#include <string>

namespace engine {

/// A shared library that is loaded when it is first needed, so that it costs nothing at launch.
/// It stays loaded until the process ends.
class Library {
public:
    explicit Library(const std::string& file);

    /// False when the library, or any function that was asked of it, is missing.
    [[nodiscard]] bool isComplete() const { return complete_; }
    [[nodiscard]] void* find(const char* function);

private:
    void* handle_;
    bool complete_;
};

}  // namespace engine

/// Declares a member that is called like the C function of the same name, but comes from `library`.
#define ENGINE_IMPORT(library, function) \
    decltype(&::function) function = reinterpret_cast<decltype(&::function)>(library.find(#function))
