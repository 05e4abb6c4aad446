// Measures the game over whole visits, and prints each figure beside its floor and its goal.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/FinishFrame.h"
#include "bench/Idle.h"
#include "bench/MoreGamesMeter.h"
#include "bench/Process.h"
#include "bench/VisitMeter.h"
#include "engine/audio/MixerAudio.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Window.h"
#include "support/TemporaryFolder.h"
#include "support/robot/Robot.h"

namespace {

using namespace boutique;
using namespace engine;

constexpr int kTimedVisits = 3;
constexpr int kAllVisits = 30;

void printRow(const std::string& figure, const char* unit, double measured, std::optional<double> floor,
              double goal) {
    std::printf("%-62s %9.2f %9s %9.2f  %-5s %s\n", figure.c_str(), measured,
                floor ? std::to_string(*floor).substr(0, 6).c_str() : "", goal, unit,
                measured <= goal ? "" : "MISSED");
    std::fflush(stdout);
}

/// The medians of several starts of each program, each up to the first finished frame. The programs take
/// turns, so that what else the machine does at any moment slows all of them alike.
std::vector<ProcessCost> launchCosts(const std::vector<std::string>& programs) {
    const TemporaryFolder home;
    std::vector<Samples> times(programs.size());
    std::vector<Samples> memory(programs.size());
    for (int start = 0; start < 21; ++start) {
        for (std::size_t program = 0; program < programs.size(); ++program) {
            const ProcessCost cost =
                runProcess({programs[program]}, {"LD_PRELOAD=" FIRST_FRAME, "SDL_VIDEODRIVER=offscreen",
                                                 "XDG_DATA_HOME=" + home.path().string()});
            times[program].push_back(cost.milliseconds);
            memory[program].push_back(cost.peakMiB);
        }
    }
    std::vector<ProcessCost> costs;
    for (std::size_t program = 0; program < programs.size(); ++program) {
        costs.push_back({times[program].percentile(50), memory[program].percentile(50)});
    }
    return costs;
}

void measureBaking() {
    const TemporaryFolder out;
    const auto bake = [&] {
        return runProcess({BAKER, "bake", ASSET_SOURCES, out.path()}).milliseconds / 1000;
    };
    printRow("baking everything", "s", bake(), {}, 60);
    printRow("baking when nothing has changed", "s", bake(), {}, 1);
}

void measureIdle() {
    constexpr double kPercent = 100;
    printRow("CPU while the title stands, in a window under Xvfb", "%", kPercent * idleShare(GAME),
             kPercent * idleShare(THREE_LAYERS), 30);
}

void playVisit(Robot& robot, int number) {
    robot.plan.style = static_cast<FENGGE>(number % 3 + 1);
    robot.finishVisit();
    // Until the confetti has settled and the checkout's nodes are gone.
    robot.game.wait(5);
}

void printFrames(const VisitMeter& meter, double threeLayers) {
    const auto heaviest = std::ranges::max_element(
        meter.wholeFrames, {}, [](const auto& entry) { return entry.second.percentile(99); });
    printRow("own work per frame, 99th percentile", "ms", meter.ownWork.percentile(99), {}, 1);
    printRow("whole frame, 99th percentile, in scene " + std::to_string(heaviest->first), "ms",
             heaviest->second.percentile(99), threeLayers, 3 * threeLayers);
    printRow("longest uncovered frame: " + meter.longestFrame.where, "ms", meter.longestFrame.milliseconds,
             threeLayers, 16.7);
    // Within a frame at 60 Hz, the renderer wants at least the time of three layers.
    printRow("longest own work of an uncovered frame: " + meter.longestOwnWork.where, "ms",
             meter.longestOwnWork.milliseconds, threeLayers, 16.7 - threeLayers);
    printRow("building a scene: " + meter.longestBuild.where, "ms", meter.longestBuild.milliseconds, {}, 100);
}

/// With `timed` false, frames are drawn but not measured; with `overManyVisits` false, the memory of later
/// visits is not.
void measureVisits(Game& game, double threeLayers, double emptyWindowMiB, bool timed, bool overManyVisits) {
    Robot robot(game);
    int visit = 0;
    {
        VisitMeter meter(game);
        game.onFrame = [&] { meter.drawFrame(); };
        while (visit < kTimedVisits) {
            playVisit(robot, ++visit);
        }
        if (timed) printFrames(meter, threeLayers);
        game.onFrame = nullptr;
    }
    printRow("peak memory in a visit", "MiB", peakResidentMiB(), emptyWindowMiB, emptyWindowMiB + 50);
    if (!overManyVisits) return;

    // From here on only memory counts, so a frame a second will do, except where textures have come or gone
    // since the last one. The renderer keeps the storage of a texture that was let go until it draws again,
    // so a change of scene that drew no frame held the old scene's pictures beside the new one's, some 10 MiB
    // that play never holds.
    game.onFrame = [frames = 0, turnover = Texture::turnover()]() mutable {
        const bool hasTurnedOver = std::exchange(turnover, Texture::turnover()) != Texture::turnover();
        if (++frames % 60 != 0 && !hasTurnedOver && !Game::isLoading()) return;
        Window::current()->drawStage();
        finishFrame(renderer().handle());
        Window::current()->present();
    };
    const double earlyMiB = residentMiB();
    const int earlyNodes = Node::liveCount();
    while (visit < kAllVisits) {
        game.host().calls.clear();
        playVisit(robot, ++visit);
    }
    // These visits went by faster than play, which would have given the worker that hands free pages back
    // some of the real time that visit 3 had.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    printRow("memory after visit 30, against visit 3", "MiB", residentMiB(), earlyMiB, 1.02 * earlyMiB);
    printRow("live nodes after visit 30, against visit 3", "nodes", Node::liveCount(), earlyNodes,
             1.02 * earlyNodes);
    printRow("peak memory in any of the 30 visits", "MiB", peakResidentMiB(), emptyWindowMiB,
             emptyWindowMiB + 50);
}

/// Within one frame, however many games a server lists.
void measureMoreGames(Game& game, double threeLayers) {
    printRow("longest frame of opening the more-games page, 1000 games", "ms",
             measureMoreGamesPage(game, 15).percentile(50), threeLayers, 16.7);
    const IconArrival icons = measureIconArrival(game);
    printRow("longest frame while 25 icons of 4096 x 4096 pixels arrive", "ms", icons.longestFrameOfHugeIcons,
             threeLayers, 16.7);
    printRow("until 24 of 25 icons show, while the first one stalls", "s", icons.secondsToFillBesideAStall,
             std::nullopt, 3);
    printRow("until each of 25 stalling icons is asked for, at most 60 s", "s",
             icons.secondsToAskForAllStalling, std::nullopt, 45);
    std::printf("  icon requests in the first 30 s while every icon stalls: %d\n",
                icons.requestsInHalfOfThat);
}

}  // namespace

int main(int count, char** words) try {
    // The figures may be narrowed to some of "launch", "idle", "baking", "frames", "memory" and "pages".
    const std::vector<std::string_view> asked(words + 1, words + count);
    const auto wants = [&](std::string_view part) {
        return asked.empty() || std::ranges::find(asked, part) != asked.end();
    };

    std::printf("%-62s %9s %9s %9s\n", "figure", "measured", "floor", "goal");
    const std::vector<ProcessCost> launches =
        launchCosts(wants("launch") ? std::vector<std::string>{EMPTY_WINDOW, GAME}
                                    : std::vector<std::string>{EMPTY_WINDOW});
    const ProcessCost& emptyWindow = launches.front();
    if (wants("launch")) {
        printRow("launch to first frame", "ms", launches.back().milliseconds, emptyWindow.milliseconds,
                 1.25 * emptyWindow.milliseconds);
    }
    if (wants("idle")) measureIdle();
    if (wants("baking")) measureBaking();
    if (wants("frames") || wants("memory") || wants("pages")) {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        const auto mixer = std::make_shared<MixerAudio>();
        Game game({.audio = mixer});
        const double threeLayers = measureThreeLayers().percentile(50);
        if (wants("frames") || wants("memory"))
            measureVisits(game, threeLayers, emptyWindow.peakMiB, wants("frames"), wants("memory"));
        if (wants("pages")) measureMoreGames(game, threeLayers);
        mixer->close();
    }
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
