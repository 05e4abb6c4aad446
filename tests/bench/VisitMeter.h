#pragma once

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

    explicit VisitMeter(Game& game) : game_(game) {}

    /// To be called after each frame of the game.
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
};

/// What a frame of three blended full-screen pictures costs in the open window.
[[nodiscard]] Samples measureThreeLayers();

}  // namespace boutique
