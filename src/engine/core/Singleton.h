#pragma once

namespace engine {

/// The process-wide T, made on first use and never freed: nothing is torn down behind the window's back at
/// exit.
template <class T>
[[nodiscard]] T& singleton() {
    static T* const instance = new T;
    return *instance;
}

/// Gives a manager its `getInstance()`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() { return singleton<T>(); }

protected:
    Singleton() = default;
};

}  // namespace engine
