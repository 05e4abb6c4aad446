#pragma once

#include "support/Options.h"
#include "tour/Album.h"

namespace boutique {

/// Plays from launch through one visit to the next customer.
void tourVisit(Game& game, Album& album, const Options& options);
/// Draws a sheet of every list's items as a customer wears them, and one of random outfits.
void tourWardrobe(Game& game, Album& album, unsigned seed);
/// Opens the cards, the daily board, the trophies, the map and the tools, which play never reaches.
void tourExtras(Game& game, Album& album);
/// Opens every promotion view, with and without a server, in English and in Chinese.
void tourPromotion(Game& game, Album& album);

}  // namespace boutique
