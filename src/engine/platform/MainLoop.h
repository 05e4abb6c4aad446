#pragma once

#include <chrono>

union SDL_Event;

namespace engine {

/// Runs the launched application in the open window, on the real clock.
class MainLoop {
public:
    /// Returns when the window is closed or the stage has ended.
    void run();
    /// Takes the waiting events, advances and shows one frame, and sleeps until the next is due.
    /// In the background, and while the stage is paused, it only waits for an event.
    void runFrame();
    void handle(const SDL_Event& event);

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] bool isResting() const;
    void setInBackground(bool inBackground);

    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    bool inBackground_ = false;
    bool hasShownFrame_ = false;
};

}  // namespace engine
