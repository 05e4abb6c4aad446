#pragma once

#include <optional>
#include <string>

namespace engine {

/// A static method of the app that hosts the game. It takes a text or nothing, and returns a text or nothing.
struct HostMethod {
    std::string className;  ///< relative to the host's package, with slashes
    std::string name;
    std::string signature;  ///< as JNI writes it
};

/// The app around the game.
class Host {
public:
    virtual ~Host() = default;

    /// No value when the method is missing or fails; "" from a method that returns nothing.
    virtual std::optional<std::string> call(const HostMethod& method, const std::string& argument) = 0;
};

}  // namespace engine
