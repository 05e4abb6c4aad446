#pragma once

#include "support/robot/Robot.h"
#include "workshops/CaoZuoView.h"

// The gestures of the workshops, for the robot and for tests that need one of them alone.
// Each of them leaves the finger down.
namespace boutique {

// Fractions of the dragged pictures.
constexpr engine::Vec2 kPenTip{0, 0};
constexpr engine::Vec2 kScissorsTip{0.5f, 1};
constexpr engine::Vec2 kNeedlePoint{0, 1};

/// Presses a node, and waits until its drag copy has grown.
void grab(Game& game, const engine::Node& node);
/// Moves the finger until that fraction of the view's drag copy lies on the middle of the target.
void aim(Game& game, const DropView& view, engine::Vec2 fraction, const engine::Node& target);
/// Grabs a node and moves the finger itself to the middle of the target.
void carry(Game& game, const engine::Node& node, const engine::Node& target);

/// Takes the pen along the checkpoints that are still open, leaving out the last `skipped`.
void traceLines(Game& game, const CaoZuoView& workshop, int skipped = 0);
/// Takes the scissors to the last of the lines.
void bringScissors(Game& game, const CaoZuoView& workshop);

}  // namespace boutique
