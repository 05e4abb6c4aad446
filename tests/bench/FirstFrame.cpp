/*
 * Ends the calling program, without cleanup, once its first frame is drawn.
 */
#include <cstdlib>

#include "FinishFrame.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    finishFrame(renderer);
    std::_Exit(EXIT_SUCCESS);
}
