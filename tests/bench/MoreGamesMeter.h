#pragma once

#include "bench/Samples.h"
#include "support/Game.h"

namespace boutique {

/// Opens the more-games page over the title again and again, with a thousand games listed, and keeps of each
/// opening its longest frame until the page stands: building, updates and drawing, in milliseconds.
[[nodiscard]] Samples measureMoreGamesPage(Game& game, int openings);

/// How the icons of a page of 25 games arrive from a server that sends them badly, played at 60 frames a
/// second of real time.
struct IconArrival {
    /// The longest frame while 25 icons of 4096 × 4096 pixels arrive, in milliseconds.
    double longestFrameOfHugeIcons = 0;
    /// Seconds from the page's opening until every slot shows its icon but the one whose icon stalls.
    double secondsToFillBesideAStall = 0;
    /// While every icon stalls: seconds until each has been asked for, up to `kMostStallSeconds`, and the
    /// icon requests in the first half of that.
    double secondsToAskForAllStalling = 0;
    int requestsInHalfOfThat = 0;

    static constexpr double kMostStallSeconds = 60;
};
[[nodiscard]] IconArrival measureIconArrival(Game& game);

}  // namespace boutique
