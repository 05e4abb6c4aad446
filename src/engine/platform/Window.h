#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/platform/FrontBuffer.h"
#include "engine/platform/Surround.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    /// The stage in its own units. It is shown as large as fits, between bars that are black unless the
    /// window is given a surround.
    Size stageSize;
    /// Units at the stage's top edge that a notch hides.
    float topInset = 0;
    /// True: no display is needed, and the window has `density` pixels across each unit of the stage.
    bool offscreen = false;
    float density = 1;
    /// An asset, or "".
    std::string icon;
};

/// The process's one window. It stays open until the process ends.
class Window {
public:
    /// False, with a report, when there is no display to open it on.
    [[nodiscard]] static bool open(const WindowOptions& options);
    /// Null until one is open.
    [[nodiscard]] static Window* current();

    /// Draws the stage; `present()` shows it. A frame that has not changed is neither drawn nor shown.
    void drawStage();
    void present();
    /// Has the next frame drawn and shown whole, as after the window system lost its picture.
    void repaint() { renderer_.forgetPicture(); }
    /// Draws the stage and returns the window's pixels.
    [[nodiscard]] Image snapshot();

    /// The point of the stage nearest to a point given in fractions of the window, from its top-left corner.
    [[nodiscard]] Vec2 toStage(Vec2 fraction) const;
    /// False for such a point on the bars.
    [[nodiscard]] bool showsStageAt(Vec2 fraction) const;
    /// In the units of mouse events, which on a dense screen are larger than pixels.
    [[nodiscard]] Size size() const;
    /// Pixels across a unit of the stage, as it is shown now.
    [[nodiscard]] float pixelsPerUnit() const;

    /// A wall for the bars beside the stage; without one they are black.
    void setSurround(const SurroundLook& look) { surround_.emplace(look); }

    [[nodiscard]] SDL_Window* handle() const { return handle_; }
    [[nodiscard]] Renderer& renderer() { return renderer_; }

private:
    Window(SDL_Window* handle, SDL_Renderer* renderer, bool isOffscreen);

    [[nodiscard]] Size pixelSize() const;
    [[nodiscard]] Transform stageToPixels() const;
    void setIcon(const std::string& path);

    SDL_Window* handle_;
    Renderer renderer_;
    std::optional<Surround> surround_;
    /// Null where the whole window is shown each time.
    std::unique_ptr<FrontBuffer> front_;
    /// In pixels, at the last present.
    Size shownSize_;
    /// `Texture::turnover` at the last frame.
    std::uint64_t turnover_ = 0;
};

}  // namespace engine
