#pragma once

#include <memory>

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

    /// The box is given in the window's pixels.
    void show(const PixelBox& box) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    FrontBuffer(SDL_Window* window, void* display, unsigned long drawable, Copy copy)
        : window_(window), display_(display), drawable_(drawable), copy_(copy) {}

    SDL_Window* window_;
    void* display_;
    unsigned long drawable_;
    Copy copy_;
};

}  // namespace engine
