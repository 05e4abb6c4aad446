#pragma once

#include "support/robot/Robot.h"

// The gestures of the hair wash and the make-up, for the robot and for tests that need one of them alone.
namespace boutique {

/// The washing tool that waits in the tray, or null.
[[nodiscard]] engine::Node* offeredWashingTool();
/// Moves the finger that is down to and fro over the hair, between two heights of the design.
void scrubHair(Game& game, float top = 1020, float bottom = 400);

/// Turns the make-up tray's pages until this tool shows.
engine::Node& turnToTool(Game& game, const std::string& name);
/// Taps a make-up tool, and then an item of its list.
void chooseMakeUp(Game& game, const std::string& tool, int item);
/// Pulls a make-up tool out of the tray. The finger stays down.
void pullOut(Game& game, const std::string& tool);
/// Moves the finger that is down so that the brush passes over the whole face.
void scrubFace(Game& game);

}  // namespace boutique
