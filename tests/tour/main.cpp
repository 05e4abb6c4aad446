// Plays the real game without a display, and writes a picture of everything it sees.

#include <cstdio>

#include "tour/Tours.h"

namespace {

constexpr const char* kUsage =
    "usage: boutique-tour (--style sweet|gothic|classical | --wardrobe | --extras) --out DIR\n"
    "           [--size WxH] [--notch UNITS] [--banner UNITS] [--language 1..13] [--seed N]\n";

}  // namespace

// Returns 0 when the tour met no problems, 1 for problems or a failure, and 2 for wrong arguments,
// which also print the usage. The handlers belong to the whole function, so they cover the
// options, the album and the game's start as well.
int main(int count, char** arguments) try {
    using namespace boutique;

    const Options options(
        count, arguments,
        {"style", "wardrobe", "extras", "out", "size", "notch", "banner", "language", "seed"});
    Album album(options.text("out"));
    Game game(options.gameSetup());
    try {
        // The extras win over the wardrobe when both are given, and a visit is played when neither
        // is.
        if (options.has("extras")) {
            tourExtras(game, album);
            tourPromotion(game, album);
        } else if (options.has("wardrobe")) {
            tourWardrobe(game, album, static_cast<unsigned>(options.number("seed", 1)));
        } else {
            tourVisit(game, album, options);
        }
    } catch (const Stuck& stuck) {
        // Keeps the last sight of the game, then goes on to the report below, so the pictures
        // taken so far are still counted.
        album.add("stuck");
        game.problems().emplace_back(stuck.what());
    }
    for (const std::string& problem : game.problems()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    std::printf("%d pictures in %s\n", album.count(), options.text("out").c_str());
    return game.problems().empty() ? 0 : 1;
} catch (const std::invalid_argument& mistake) {
    std::fprintf(stderr, "%s\n%s", mistake.what(), kUsage);
    return 2;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
