#pragma once

#include "framework/views/ListView.h"
#include "support/Game.h"

namespace boutique {

/// Scrolls an open list until the icon of that number shows, and taps it.
void pickFromList(Game& game, const ListView& list, int number);

}  // namespace boutique
