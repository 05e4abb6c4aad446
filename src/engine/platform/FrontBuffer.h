#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/graphics/FrameLog.h"

struct SDL_Window;

namespace engine {

/// Shows part of a window's drawing and leaves the drawing as it was, so that the next frame need only
/// draw what has changed. Only a renderer without a graphics card is offered it: there, showing the
/// whole window each frame would cost as much as drawing it.
class FrontBuffer {
public:
    /// Null where the window system cannot.
    [[nodiscard]] static std::unique_ptr<FrontBuffer> of(SDL_Window* window);

    /// The box is given in the pixels of a drawing of the given size. False when nothing was shown and the
    /// whole drawing must be: while the window system holds the window at another size, as it does for a
    /// moment after each resize, and for good once it has refused a copy.
    [[nodiscard]] bool show(const PixelBox& box, Size drawing);
    /// True once the window system has refused a copy; that is reported once.
    [[nodiscard]] bool isRefused() const { return isRefused_; }

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    FrontBuffer(void* display, unsigned long drawable, Copy copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    void* display_;
    unsigned long drawable_;
    Copy copy_;
    bool isRefused_ = false;
};

}  // namespace engine
