#pragma once

#include "framework/views/ListView.h"
#include "support/Game.h"

namespace boutique {

/// Scrolls an open list until the icon of that number shows, and taps it.
void pickFromList(Game& game, const ListView& list, int number);
/// Leaves the scene by Next while a finger rests on item `resting` of the open list. That finger lifts 0.2 s
/// later, under the cover, and then another taps item `tapped`. Both items show.
void leaveWithFingersOnList(Game& game, const ListView& list, int resting, int tapped);

}  // namespace boutique
