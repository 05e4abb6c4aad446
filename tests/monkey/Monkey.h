#pragma once

#include "support/robot/Robot.h"

namespace boutique {

/// Does to the game what no purposeful player would.
class Monkey {
public:
    Monkey(Robot& robot, unsigned seed) : robot_(robot), game_(robot.game), dice_(seed) {}

    /// Lets the robot play for up to so many frames, and stops it wherever it is, even in the middle of a
    /// drag.
    void letRobotPlay(int mostFrames);
    /// Random events, with bits of the robot's play between them. Afterwards no finger is down.
    void burst(int events);

    [[nodiscard]] int between(int first, int last);
    /// Whether the back key, the bar's column and the host's callbacks are fair game in the next burst.
    bool roams = true;

private:
    [[nodiscard]] bool chance(int percent) { return between(1, 100) <= percent; }
    [[nodiscard]] engine::Vec2 anywhere();
    /// Mostly on something that is shown, since that is where a child's finger goes.
    [[nodiscard]] engine::Vec2 somewhere();
    [[nodiscard]] engine::TouchId anyFinger() { return between(0, kFingers - 1); }

    void doSomething();
    void tap(int times);
    void dragWildly();
    void hearFromHost();

    static constexpr int kFingers = 3;

    Robot& robot_;
    Game& game_;
    std::mt19937 dice_;
};

}  // namespace boutique
