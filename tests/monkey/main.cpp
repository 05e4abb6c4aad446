// Plays like a child who wants to see what happens: bursts of random events, all over a visit.
// After each burst the robot must be able to finish the visit from where it stands.

#include <cstdio>

#include "monkey/Monkey.h"
#include "monkey/Watchdog.h"
#include "support/Options.h"
#include "support/PromotionServer.h"

namespace {

using namespace boutique;
using namespace engine;

constexpr const char* kUsage =
    "usage: boutique-monkey --seed N --events N [--size WxH] [--notch UNITS] [--banner UNITS] [--picture "
    "PNG]\n"
    "       --picture: where to save what the window shows after a failure\n";

/// Somewhat more than the robot needs for a visit.
constexpr int kFramesOfAVisit = 12'000;
/// Longer than any loop that ends by itself.
constexpr float kRestSeconds = 15;

/// `thrown` counts the events of the bursts begun so far: with so many `--events`, the same seed plays the
/// same game up to the end of the last of them.
void play(Game& game, unsigned seed, int events, int& thrown) {
    Robot robot(game, {.seed = seed});
    Monkey monkey(robot, seed);
    Watchdog watchdog(game);
    game.onFrame = [&] {
        PromotionServer::finishRequests();
        watchdog.checkFrame();
    };

    int visits = 0;
    for (int left = events; left > 0; ++visits) {
        robot.plan.style = static_cast<FENGGE>(monkey.between(FENGGE_TIANMEI, FENGGE_GUDIAN));
        if (visits > 0) monkey.letRobotPlay(kFramesOfAVisit);

        const int length =
            std::min(left, monkey.between(0, 1) ? monkey.between(1, 60) : monkey.between(60, 1500));
        monkey.roams = visits == 0 || monkey.between(1, 3) == 1;
        thrown += length;
        monkey.burst(length);
        left -= length;

        if (monkey.between(0, 1)) {
            game.wait(kRestSeconds);
            watchdog.checkAtRest();
        }
        robot.finishVisit();
        watchdog.checkNewVisit();
    }
    std::printf("passed: %d random events, %d visits finished, %.0f minutes of play; steps %s\n", events,
                visits, toSeconds(game.now()) / 60, watchdog.stepsReached().c_str());
}

}  // namespace

int main(int count, char** arguments) try {
    const Options options(count, arguments, {"seed", "events", "size", "notch", "banner", "picture"});
    const int seed = options.number("seed", 1);
    const int events = options.number("events", 10'000);

    // Said first, because a crash leaves no chance to.
    std::printf("seed %d; to replay:", seed);
    for (int index = 0; index < count; ++index) {
        std::printf(" %s", arguments[index]);
    }
    std::printf("\n");
    std::fflush(stdout);

    // Every other seed has promoted games to tap.
    const PromotionServer server;
    GameSetup setup = options.gameSetup();
    if (seed % 2 == 0) setup.promotion.baseUrl = server.url();
    Game game(setup);
    int thrown = 0;
    try {
        play(game, seed, events, thrown);
        return 0;
    } catch (const std::runtime_error& fault) {
        std::fprintf(stderr, "FAILED with seed %d in %s, %.1f s into play, within the first %d events: %s\n",
                     seed, Robot::situation().c_str(), toSeconds(game.now()), thrown, fault.what());
        if (options.has("picture") && !Game::snapshot().save(options.text("picture")))
            std::perror("--picture");
        return 1;
    }
} catch (const std::invalid_argument& mistake) {
    std::fprintf(stderr, "%s\n%s", mistake.what(), kUsage);
    return 2;
}
