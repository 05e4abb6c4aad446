#pragma once

#include <SDL.h>

/// Returns when all that has been sent to the renderer is drawn: reading a pixel back has to wait for that.
inline void finishFrame(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}
