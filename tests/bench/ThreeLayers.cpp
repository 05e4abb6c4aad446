// The floor of the idle figure: a window that draws three blended layers over all of it, 60 times a second.

#include <SDL.h>

#include <vector>

int main() {
    constexpr int kWidth = 680;
    constexpr int kHeight = 1210;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(
        SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL), -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;

    const std::vector<Uint32> pixels(kWidth * kHeight, 0x803c1e5a);
    SDL_Texture* layer =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(layer, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);

    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 1;; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_RenderClear(renderer);
        for (int count = 0; count < 3; ++count) {
            SDL_RenderCopy(renderer, layer, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        // Frame n is due n / 60 s after the start, in milliseconds.
        const Uint64 due = start + frame * 1000 / 60;
        const Uint64 now = SDL_GetTicks64();
        if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
    }
}
