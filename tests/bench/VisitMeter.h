#pragma once

#include <chrono>

#include "bench/Samples.h"
#include "support/Game.h"

namespace boutique {

/// Draws every frame of the game, and keeps what it cost, in milliseconds.
class VisitMeter {
public:
    struct Longest {
        double milliseconds = 0;
        std::string where;

        void offer(double candidate);
    };

    /// For a game that has drawn no frame yet.
    explicit VisitMeter(Game& game) : game_(game) {}

    /// To be called after each frame of the game, which it holds to 60 a second, as the window's are: work
    /// that the game hands to other threads has the time that it would have in play. The first frame is left
    /// out of the figures: it is the launch's, which has a figure of its own, and a real launch reads its
    /// pictures while the window opens.
    void drawFrame();

    /// Outside loading covers: input, update and draw calls; and those with the renderer's work, by scene.
    Samples ownWork;
    std::map<CURRENTSCENE, Samples> wholeFrames;
    Longest longestFrame;
    /// The same for the frame's own work alone, which leaves out the renderer and so the other programs that
    /// share its processors.
    Longest longestOwnWork;
    /// The update in which a scene's view was built.
    Longest longestBuild;

private:
    Game& game_;
    engine::Weak<engine::Node> view_;
    bool isFirstFrame_ = true;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

/// What a frame of three blended full-screen pictures costs in the open window.
[[nodiscard]] Samples measureThreeLayers();

}  // namespace boutique
