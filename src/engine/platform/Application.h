#pragma once

#include <memory>

namespace engine {

/// Bits a channel of the drawing surface, and its samples a pixel.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisampling = 0;
};

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Makes `application` the process's one application, and destroys the one before.
    static void install(std::unique_ptr<Application> application);
    /// The installed application.
    [[nodiscard]] static Application& current();

    [[nodiscard]] virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// False when the game cannot start.
    [[nodiscard]] virtual bool onLaunch() { return true; }
    /// The first frame is on the screen: what it did not need may begin now.
    virtual void onFirstFrame() {}
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace engine
