/*
 * Measures the more-games page against a local promotion server: the longest frame of each opening
 * with a thousand games, and how 25 icons arrive when they are huge or stall. A server must be
 * listed and its address set before the page opens. drawFrame times update, drawing and presenting
 * together. openPage draws its frames back to back, whereas playPage keeps to real time, since
 * icons need time to arrive.
 */
#include "bench/MoreGamesMeter.h"

#include <set>
#include <thread>

#include "bench/FinishFrame.h"
#include "engine/platform/Window.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/games/NXAppView.h"
#include "support/PromotionServer.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kGames = 1000;
constexpr int kPageGames = 25;
constexpr int kHugeSide = 4096;
/// The slide-in and a little more.
constexpr int kFramesToStand = 24;

double drawFrame() {
    Stopwatch watch;
    stage().advance(Game::kFrame);
    Window::current()->drawStage();
    // Without this wait the time would leave out drawing that the renderer has merely queued.
    finishFrame(renderer().handle());
    Window::current()->present();
    return watch.lap();
}

/// Kept apart, so that a profiler may count one opening alone.
[[gnu::noinline]] double openPage() {
    Stopwatch watch;
    NXAppView::open();
    double longest = watch.lap() + drawFrame();
    // Starts at 1 because the first frame is drawn above together with the opening, which makes 24
    // in all.
    for (int frame = 1; frame < kFramesToStand; ++frame) {
        longest = std::max(longest, drawFrame());
    }
    return longest;
}

/// Lists the games on a new server, and has the game read the list.
void listOn(Game& game, PromotionServer& server, int count) {
    server.listGames(count);
    promotion::settings().baseUrl = server.url();
    game.onFrame = PromotionServer::finishRequests;
    NXAppManager& games = NXAppManager::getInstance();
    // Cleared first, so that no games or icons from an earlier server count as the new ones.
    games.clearAppList();
    games.onLoadAppHttp();
    game.waitUntil("the list of games",
                   [&] { return games.loaded && static_cast<int>(games.apps.size()) == count; });
    // The hook serves the list alone; while the icons are measured, the frames run without it.
    game.onFrame = nullptr;
}

int iconsShown() {
    return static_cast<int>(std::ranges::count_if(
        NXAppManager::getInstance().apps, [](const NXAPP_TYPE& app) { return app.app_png != nullptr; }));
}

struct RealTimePlay {
    double longestFrame = 0;
    double seconds = 0;
};

/// Opens the page and plays it at 60 frames a second of real time, until `done` or for `most` seconds.
RealTimePlay playPage(double most, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    RealTimePlay play;
    Stopwatch watch;
    NXAppView::open();
    play.longestFrame = watch.lap();
    for (int frame = 1;; ++frame) {
        // Drawn before the checks, so that even a page that is done at once has one frame.
        play.longestFrame = std::max(play.longestFrame, drawFrame());
        play.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done() || play.seconds >= most) break;
        // Frames are due at fixed times from the start, so delays do not add up: frame 60 is due
        // after one second, and a late frame does not sleep.
        std::this_thread::sleep_until(start + frame * Game::kFrame);
    }
    // Closed here, so that the next measurement opens a new page.
    Game::get<NXAppView>().removeFromParent();
    return play;
}

}  // namespace

IconArrival measureIconArrival(Game& game) {
    IconArrival arrival;
    {
        // Each case has its own server, which lives until the page has been played, so that
        // answers and stalls do not carry over.
        PromotionServer server;
        listOn(game, server, kPageGames);
        // One picture serves all 25 icons. Decoded at four bytes a pixel, each takes 64 MiB.
        const std::string huge = PromotionServer::flowerPicture(1, kHugeSide);
        for (int icon = 1; icon <= kPageGames; ++icon) {
            server.answer(PromotionServer::iconPathOf(icon), huge);
        }
        arrival.longestFrameOfHugeIcons =
            playPage(120, [] { return iconsShown() == kPageGames; }).longestFrame;
    }
    {
        PromotionServer server;
        listOn(game, server, kPageGames);
        server.stall(PromotionServer::iconPathOf(1));
        // 24 of 25 icons are enough, as the stalled one does not come. If others fail too, the
        // result is the limit of 120 s.
        arrival.secondsToFillBesideAStall =
            playPage(120, [] { return iconsShown() == kPageGames - 1; }).seconds;
    }
    {
        PromotionServer server;
        listOn(game, server, kPageGames);
        for (int icon = 1; icon <= kPageGames; ++icon) {
            server.stall(PromotionServer::iconPathOf(icon));
        }
        // Holds each request once, whereas the counter below takes repeats as well: an icon asked
        // for three times in the first 30 s adds 1 here and 3 there.
        std::set<std::string> asked;
        const auto start = std::chrono::steady_clock::now();
        const double half = IconArrival::kMostStallSeconds / 2;
        arrival.secondsToAskForAllStalling =
            playPage(IconArrival::kMostStallSeconds, [&] {
                for (const std::string& request : server.takeRequests()) {
                    if (!request.starts_with("GET /icon")) continue;
                    asked.insert(request);
                    if (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(half)) {
                        ++arrival.requestsInHalfOfThat;
                    }
                }
                return static_cast<int>(asked.size()) == kPageGames;
            }).seconds;
    }
    promotion::settings().baseUrl = "";
    return arrival;
}

Samples measureMoreGamesPage(Game& game, int openings) {
    PromotionServer server;
    server.listGames(kGames);
    promotion::settings().baseUrl = server.url();
    // Unlike in listOn, the hook stays for the openings too, until the samples are complete.
    game.onFrame = PromotionServer::finishRequests;
    ScreenManager::getInstance().changeScene(SCENE_HOME, true);
    // The page opens over the title, so the scene has to stand before the first opening is timed.
    game.waitForScene(SCENE_HOME);
    NXAppManager& games = NXAppManager::getInstance();
    games.onLoadAppHttp();
    game.waitUntil("the list of games", [&] { return games.loaded && games.apps.size() == kGames; });

    // Between openings the icons that were asked for may come, as they would while the player looks on.
    Samples frames;
    while (static_cast<int>(frames.size()) < openings) {
        frames.push_back(openPage());
        Game::get<NXAppView>().removeFromParent();
        // Outside the timed part, so this pause does not enter the samples.
        game.wait(0.1f);
    }
    game.onFrame = nullptr;
    promotion::settings().baseUrl = "";
    return frames;
}

}  // namespace boutique
