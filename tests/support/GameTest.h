#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "support/robot/Robot.h"

namespace boutique {

/// The three windows that every layout must hold in: the design's, a tall phone's with a notch, and a
/// tablet's.
inline const GameSetup kWindows[] = {{}, {.window = {1080, 2400}, .notch = 96}, {.window = {1536, 2048}}};

/// A test of the running game. Any missing file or node fails it.
class GameTest : public testing::Test {
protected:
    /// The game is launched with the default setup at first use, unless this is called before.
    Game& launch(const GameSetup& setup) {
        if (engine::Window::current())
            throw Stuck("each test needs a process of its own: run them through ctest");
        return game_.emplace(setup);
    }
    Game& game() { return game_ ? *game_ : launch({}); }
    Robot& robot() { return robot_ ? *robot_ : robot_.emplace(game()); }
    RecordingHost& host() { return game().host(); }
    RecordingAudio& audio() { return game().audio(); }

    /// Builds a scene at once, for a test that is not about the way there.
    void jumpTo(CURRENTSCENE scene) {
        game();
        ScreenManager::getInstance().changeScene(scene, false);
        game().wait(0.5f);
    }

    void TearDown() override {
        if (game_) {
            EXPECT_THAT(game_->problems(), testing::IsEmpty());
        }
    }

private:
    std::optional<Game> game_;
    std::optional<Robot> robot_;
};

}  // namespace boutique
