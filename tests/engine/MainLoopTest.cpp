/*
 * Hands SDL events to the main loop and checks what reaches the game: touches in stage units,
 * keys, and the moves to the background and back. The application and the pad write to the same
 * log_, so one comparison covers the order of both. The helpers call loop_.handle() directly,
 * while the tests of waiting and quitting push events into SDL's queue.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <thread>

#include "TouchPad.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using namespace testing;

// Writes by reference into the fixture, because the application itself is handed over to
// install().
struct LoggingApplication : Application {
    LoggingApplication(Log& into, int& firstFrames) : log(into), firstFrames(firstFrames) {}
    void onFirstFrame() override { ++firstFrames; }
    void onBackground() override { log.push_back("background"); }
    void onForeground() override { log.push_back("foreground"); }
    Log& log;
    int& firstFrames;
};

SDL_Event windowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

/// The stage at half its size, in a window of 100 × 100: from x 25 to 75, between two bars.
class Loop : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        SDL_SetWindowSize(Window::current()->handle(), 100, 100);
        Application::install(std::make_unique<LoggingApplication>(log_, firstFrames_));
        loop_.runFrame();
    }

    // Here `which` is the mouse button, while `mouse` goes into SDL's field named which, the
    // device.
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        loop_.handle({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
    }
    void moveMouse(int x, int y, Uint32 mouse = 0) {
        loop_.handle({.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y}});
    }
    // SDL gives fingers as fractions of the window: 0.3 is pixel 30 of 100.
    void finger(Uint32 type, float x, float y, SDL_TouchID screen = 1) {
        loop_.handle({.tfinger = {.type = type, .touchId = screen, .fingerId = 4, .x = x, .y = y}});
    }

    MainLoop loop_;
    int firstFrames_ = 0;
    const TouchPad& pad_ = scene().emplace<TouchPad>("pad", log_);
};

TEST_F(Loop, TheApplicationHearsOnceThatTheFirstFrameIsShown) {
    EXPECT_EQ(firstFrames_, 1);
    loop_.runFrame();
    EXPECT_EQ(firstFrames_, 1);
}

TEST_F(Loop, ATouchBeginsOnlyOnTheStageButEndsAnywhere) {
    button(SDL_MOUSEBUTTONDOWN, 20, 50);
    button(SDL_MOUSEBUTTONUP, 50, 50);
    moveMouse(40, 40);
    button(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);
    EXPECT_THAT(log_, IsEmpty());

    button(SDL_MOUSEBUTTONDOWN, 30, 10);
    // (30 - 25) × 2 is 10 from the left, and (100 - 10) × 2 is 180 from the bottom.
    EXPECT_THAT(pad_.last.location, IsNear(Vec2{10, 180}));
    moveMouse(90, 50);
    button(SDL_MOUSEBUTTONUP, 500, -40);
    EXPECT_THAT(log_, ElementsAre("pad began", "pad moved", "pad ended"));
    // The point would be (950, 280), far outside, and is held to the stage's corner.
    EXPECT_THAT(pad_.last.location, IsNear(Vec2{100, 200}));
}

TEST_F(Loop, NeitherAFingerNorTheMouseCountsTwice) {
    // SDL may send a mouse event for a finger and a finger event for the mouse, marked by these
    // ids; the marked copies must not count.
    button(SDL_MOUSEBUTTONDOWN, 30, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0.3f, 0.1f);
    moveMouse(50, 50, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERMOTION, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    EXPECT_THAT(takeLog(), ElementsAre("pad began", "pad moved", "pad ended"));
    EXPECT_THAT(pad_.last.start, IsNear(Vec2{10, 180}));

    finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(Loop, TheStageIsDrawnBetweenBlackBars) {
    stage().setSize({50, 200});
    Sprite& cover = scene().emplace<Sprite>("blue.png");
    cover.setScale(100);
    EXPECT_EQ(shownAt(50, 50), kBlue);
    // The stage is now 25 pixels wide, from 37.5 to 62.5, and the hugely enlarged picture must not
    // spill over the bars.
    EXPECT_THAT((std::array{shownAt(35, 50), shownAt(65, 50)}), Each(kBlack));
}

TEST_F(Loop, LosingTheFocusCancelsTouchesAndEscapeIsTheBackKey) {
    const KeyListener keys([this](int code) { log_.push_back("key " + std::to_string(code)); });
    button(SDL_MOUSEBUTTONDOWN, 50, 50);
    loop_.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    button(SDL_MOUSEBUTTONUP, 50, 50);
    for (const SDL_Keycode key : {SDLK_SPACE, SDLK_ESCAPE}) {
        loop_.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        loop_.handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
    }
    EXPECT_THAT(log_, ElementsAre("pad began", "pad cancelled", "key 6"));
}

TEST_F(Loop, AMinimisedGameWaitsForEventsInSilenceAndItsTimeStandsStill) {
    button(SDL_MOUSEBUTTONDOWN, 50, 50);
    loop_.handle(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    // Both events arrive, yet the application must hear of the background once.
    loop_.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(audio_->paused);

    // Due after 0.2 s, while the game sleeps for 0.3 s: if that time counted, "timer" would be in
    // the log.
    scene().runAfter(0.2f, noting("timer"));
    const std::jthread player([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
        SDL_PushEvent(&restored);
    });
    loop_.runFrame();
    EXPECT_THAT(log_, ElementsAre("pad began", "pad cancelled", "background", "foreground"));
    EXPECT_FALSE(audio_->paused);
}

TEST_F(Loop, ClosingEndsTheRunEvenInTheBackground) {
    loop_.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event quit{.type = SDL_QUIT};
    // Queued beforehand, or run() would wait in the background for an event that nobody sends.
    SDL_PushEvent(&quit);
    loop_.run();
    EXPECT_TRUE(stage().hasEnded());
}

}  // namespace
}  // namespace engine
