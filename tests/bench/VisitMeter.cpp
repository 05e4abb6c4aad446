/*
 * Paces and times the frames of a game as it is played, and keeps the longest ones with the
 * situation they occurred in. drawFrame splits a frame into the game's own work and the whole with
 * rendering. measureThreeLayers gives a plain figure to compare with, drawn without pacing.
 */
#include "bench/VisitMeter.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "bench/FinishFrame.h"
#include "engine/platform/Window.h"
#include "shell/Layers.h"
#include "support/robot/Robot.h"

namespace boutique {

using namespace engine;

void VisitMeter::Longest::offer(double candidate) {
    // The situation is looked up just for a new longest; a tie keeps the earlier one.
    if (candidate > milliseconds) *this = {candidate, Robot::situation()};
}

void VisitMeter::drawFrame() {
    // Takes the update time gathered since the last frame and sets it back to zero.
    const double update =
        std::chrono::duration<double, std::milli>(std::exchange(game_.busyTime, {})).count();
    Stopwatch watch;
    Window::current()->drawStage();
    const double own = update + watch.lap();
    finishFrame(renderer().handle());
    Window::current()->present();
    const double whole = own + watch.lap();
    // After a late frame the schedule starts anew from now, so that no burst of frames follows to
    // catch up.
    nextFrame_ = std::max(nextFrame_ + Game::kFrame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);

    Node* view = MainLayer::getInstance().getUINode();
    const bool wasBuilt = view && view != view_.get();
    view_ = view;
    // Offered before the return below, so that a view built during loading counts as well.
    if (wasBuilt) longestBuild.offer(update);
    if (std::exchange(isFirstFrame_, false) || Game::isLoading()) return;
    ownWork.push_back(own);
    longestOwnWork.offer(own);
    wholeFrames[Game::scene()].push_back(whole);
    longestFrame.offer(whole);
}

Samples measureThreeLayers() {
    SDL_Renderer* sdl = renderer().handle();
    const Image picture(static_cast<int>(windowSize().width), static_cast<int>(windowSize().height),
                        {90, 30, 60, 128});
    SDL_Texture* layer = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           picture.width(), picture.height());
    SDL_UpdateTexture(layer, nullptr, picture.pixels().data(), picture.pitch());
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);

    Samples frames;
    // The lap is taken after each pass, so it covers clearing, three layers, the wait and the
    // present.
    for (Stopwatch watch; frames.size() < 1000; frames.push_back(watch.lap())) {
        SDL_RenderClear(sdl);
        for (int count = 0; count < 3; ++count) {
            SDL_RenderCopy(sdl, layer, nullptr, nullptr);
        }
        finishFrame(sdl);
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyTexture(layer);
    return frames;
}

}  // namespace boutique
