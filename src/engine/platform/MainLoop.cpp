/*
 * Feeds SDL's events to the stage and the application, and paces the frames that the window shows.
 * Each turn of run() handles the waiting events first, so that input reaches the stage before it
 * advances, and then draws, presents and sleeps. Mouse and fingers meet in press, move and
 * release, which turn fractions of the window into stage points. The window must already be open.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A longer stall is not made up for, so that nothing is over before the player has seen it.
constexpr Duration kLongestFrame = 100ms;
constexpr TouchId kMouse = -1;

/// In fractions of the window, as fingers are given.
Vec2 mouseAt(int x, int y) {
    // Mouse events count in the window's own units, as size() does, and not in pixels: 320 in a
    // window 1280 wide gives 0.25.
    const Size window = Window::current()->size();
    return {x / window.width, y / window.height};
}

// A touch must begin on the stage, not on the bars beside it. From then on it is followed anywhere.
void press(TouchId id, Vec2 fraction) {
    const Window& window = *Window::current();
    if (window.showsStageAt(fraction)) stage().input().press(id, window.toStage(fraction));
}

void move(TouchId id, Vec2 fraction) {
    stage().input().move(id, Window::current()->toStage(fraction));
}

void release(TouchId id, Vec2 fraction) {
    stage().input().release(id, Window::current()->toStage(fraction));
}

// SDL repeats fingers as mouse events and the mouse as a finger; only the originals count.
void handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) move(kMouse, mouseAt(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = mouseAt(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) press(kMouse, point);
    if (event.type == SDL_MOUSEBUTTONUP) release(kMouse, point);
}

void handleFinger(const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 point{finger.x, finger.y};
    if (finger.type == SDL_FINGERDOWN) press(finger.fingerId, point);
    if (finger.type == SDL_FINGERMOTION) move(finger.fingerId, point);
    if (finger.type == SDL_FINGERUP) release(finger.fingerId, point);
}

}  // namespace

void MainLoop::run() {
    while (!stage().hasEnded()) {
        runFrame();
    }
}

void MainLoop::runFrame() {
    SDL_Event event;
    // Blocks until something happens. The event is taken off the queue here, so the loop below
    // would not see it again.
    if (isResting() && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
    // Asked again, since the events just handled may have paused or ended the stage.
    if (isResting() || stage().hasEnded()) return;

    const Clock::time_point now = Clock::now();
    const auto elapsed = std::chrono::duration_cast<Duration>(now - std::exchange(lastFrame_, now));
    // After a stall of 350 ms the stage moves on by 100 ms. The cap also covers a pause of the
    // stage, which does not reset lastFrame_.
    stage().advance(std::min(elapsed, kLongestFrame));
    Window::current()->drawStage();
    Window::current()->present();
    if (!std::exchange(hasShownFrame_, true)) Application::current().onFirstFrame();

    // Frames fall due at even steps, but a late one leaves no debt. With steps of 16 ms, a frame
    // due at 100 and done at 105 sleeps until 116; one done at 130 goes on at once, and the next
    // step counts from 130.
    nextFrame_ = std::max(nextFrame_ + stage().frameInterval(), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return stage().end();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            stage().input().releaseKey(kBackKey);
        }
        return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return Window::current()->repaint();
    case SDL_APP_WILLENTERBACKGROUND: return setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return setInBackground(false);
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // Without focus the release of a touch may never arrive, which would leave it held.
        case SDL_WINDOWEVENT_FOCUS_LOST: return stage().input().cancelAll();
        case SDL_WINDOWEVENT_EXPOSED: return Window::current()->repaint();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setInBackground(false);
        }
    }
}

bool MainLoop::isResting() const {
    return inBackground_ || stage().isPaused();
}

void MainLoop::setInBackground(bool inBackground) {
    // One change can arrive as several events, such as hidden and minimized; only the first gets
    // past here.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        stage().input().cancelAll();
        Application::current().onBackground();
    } else {
        Application::current().onForeground();
    }
    audio().setPaused(inBackground);
    // The time spent away must not count towards the next frame.
    lastFrame_ = Clock::now();
}

}  // namespace engine
