#pragma once

#include "support/Options.h"
#include "tour/Album.h"

namespace boutique {

/// Plays from launch through one visit to the next customer.
void tourVisit(Game& game, Album& album, const Options& options);

}  // namespace boutique
