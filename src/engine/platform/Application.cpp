/*
 * Holds the application in a singleton that starts with a plain `Application`, so `current` works
 * before any `install`.
 */
#include "engine/platform/Application.h"

#include "engine/core/Singleton.h"

namespace engine {
namespace {

struct Installed {
    std::unique_ptr<Application> application = std::make_unique<Application>();
};

}  // namespace

// `application` must not be null, as `current` dereferences it.
void Application::install(std::unique_ptr<Application> application) {
    singleton<Installed>().application = std::move(application);
}

Application& Application::current() {
    return *singleton<Installed>().application;
}

}  // namespace engine
