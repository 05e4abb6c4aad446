#pragma once

#include "bench/Samples.h"
#include "support/Game.h"

namespace boutique {

/// Opens the more-games page over the title again and again, with a thousand games listed, and keeps of each
/// opening its longest frame until the page stands: building, updates and drawing, in milliseconds.
[[nodiscard]] Samples measureMoreGamesPage(Game& game, int openings);

}  // namespace boutique
