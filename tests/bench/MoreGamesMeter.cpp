#include "bench/MoreGamesMeter.h"

#include "bench/FinishFrame.h"
#include "engine/platform/Window.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/games/NXAppView.h"
#include "support/PromotionServer.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kGames = 1000;
/// The slide-in and a little more.
constexpr int kFramesToStand = 24;

double drawFrame() {
    Stopwatch watch;
    stage().advance(Game::kFrame);
    Window::current()->drawStage();
    finishFrame(renderer().handle());
    Window::current()->present();
    return watch.lap();
}

/// Kept apart, so that a profiler may count one opening alone.
[[gnu::noinline]] double openPage() {
    Stopwatch watch;
    NXAppView::open();
    double longest = watch.lap() + drawFrame();
    for (int frame = 1; frame < kFramesToStand; ++frame) {
        longest = std::max(longest, drawFrame());
    }
    return longest;
}

}  // namespace

Samples measureMoreGamesPage(Game& game, int openings) {
    PromotionServer server;
    server.listGames(kGames);
    promotion::settings().baseUrl = server.url();
    game.onFrame = PromotionServer::finishRequests;
    ScreenManager::getInstance().changeScene(SCENE_HOME, true);
    game.waitForScene(SCENE_HOME);
    NXAppManager& games = NXAppManager::getInstance();
    games.onLoadAppHttp();
    game.waitUntil("the list of games", [&] { return games.loaded && games.apps.size() == kGames; });

    // Between openings the icons that were asked for may come, as they would while the player looks on.
    Samples frames;
    while (static_cast<int>(frames.size()) < openings) {
        frames.push_back(openPage());
        Game::get<NXAppView>().removeFromParent();
        game.wait(0.1f);
    }
    game.onFrame = nullptr;
    promotion::settings().baseUrl = "";
    return frames;
}

}  // namespace boutique
