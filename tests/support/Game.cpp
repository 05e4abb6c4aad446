/*
 * Launches the game against a recording host and drives it as a player would. Every touch or key
 * goes through send(), which hands it to the stage's input and then lets one frame pass; the waits
 * are built from frames as well, so game time moves only in frame(). The wall clock is separate,
 * and moves only when the app is sent to the background. Launch order matters: answers, settings
 * and clock are in place before the platform, the window and the application start in turn.
 */
#include "support/Game.h"

#include <algorithm>
#include <functional>

#include "app/BoutiqueApplication.h"
#include "engine/core/Report.h"
#include "engine/files/Folders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "hosts/desktop/PretendVideo.h"
#include "promotion/SDKManager.h"
#include "shell/Layers.h"
#include "shell/LoadingView.h"

namespace boutique {

using namespace engine;

Game::Game(LaunchedByHost) {
    // The handler shares ownership of the list, so a report that comes after this object is gone
    // still has somewhere to go.
    setReportHandler([problems = problems_](const std::string& problem) { problems->push_back(problem); });
}

// Delegates first so that problems during the launch are already collected. The last of them
// becomes the message if the launch fails.
Game::Game(const GameSetup& setup) : Game(LaunchedByHost{}) {
    *wallClock_ = setup.startTime;
    host_->answers = {{"getLanguage", setup.deviceLanguage},
                      {"getCountry", "US"},
                      {"getBannerHeight", std::to_string(setup.banner)}};

    promotion::settings() = setup.promotion;

    boutiqueAppInit();
    // Each step runs only if the one before succeeded. The clock is passed as a function that
    // reads the shared value, so later changes to it reach the game.
    const bool launched = setUpPlatform({.assetFolder = assetFolderOfExecutable(),
                                         .storeFile = setup.storeFile,
                                         .host = host_,
                                         .audio = setup.audio ? setup.audio : audio_,
                                         .wallClock = [clock = wallClock_] { return *clock; }}) &&
                          Window::open({.stageSize = setup.window,
                                        .topInset = setup.notch,
                                        .offscreen = true,
                                        .density = setup.density}) &&
                          Application::current().onLaunch();
    if (!launched) throw Stuck(problems_->empty() ? "the game did not launch" : problems_->back());
    if (setup.banner > 0) SDKManager::getInstance().onBannerSuccess();
    if (setup.hasVideos) {
        host_->reactions["showRewardVideo"] = playPretendVideo;
        SDKManager::getInstance().onRewardVideoSuccess();
    }
}

// Work that throws adds nothing to the total.
void Game::timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    busyTime += std::chrono::steady_clock::now() - start;
}

void Game::send(const std::function<void(Input&)>& event) {
    timed([&] { event(stage().input()); });
    frame();
}

void Game::frame(Duration length) {
    timed([length] { stage().advance(length); });
    now_ += length;
    // Comes last and outside the timing, so the callback sees the new time and its own cost is not
    // charged to the game.
    if (onFrame) onFrame();
}

void Game::wait(float seconds) {
    // The last frame takes just the remainder: with 40,000 units left, the frames are 16,667,
    // 16,667 and 6,666 long. Zero or less passes no frame.
    for (Duration left = toDuration(seconds); left > Duration::zero(); left -= kFrame) {
        frame(std::min(left, kFrame));
    }
}

void Game::waitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    const Duration deadline = now_ + toDuration(seconds);
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // deadline is in game time, which makes it independent of the machine's speed.
    while (!condition()) {
        if (now_ > deadline) throw Stuck("waited in vain for " + what);
        frame();
    }
}

void Game::waitForScene(CURRENTSCENE wanted) {
    // Both parts are needed, since the cover can still lie over a scene that is already the
    // current one.
    waitUntil("scene " + std::to_string(wanted), [wanted] { return scene() == wanted && !isLoading(); });
}

void Game::spendInBackground(int seconds) {
    // Touches end before the app leaves. Afterwards only the wall clock jumps; the stage does not
    // advance and now() stays as it was.
    stage().input().cancelAll();
    Application::current().onBackground();
    *wallClock_ += seconds;
    Application::current().onForeground();
}

// Weak pointers keep no texture alive, so a test can see them expire. Invisible nodes are searched
// too, and a texture shown by two sprites is listed twice.
std::vector<std::weak_ptr<Texture>> Game::texturesUnder(std::initializer_list<const Node*> roots) {
    std::vector<std::weak_ptr<Texture>> textures;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->texture()) {
            textures.push_back(sprite->texture());
        }
        for (const Node& child : node.children()) {
            collect(child);
        }
    };
    for (const Node* root : roots) {
        collect(*root);
    }
    return textures;
}

// In a window of 1080 by 2400, the point (-5, 3000) becomes (0, 2400).
Vec2 Game::onScreen(Vec2 point) {
    return {std::clamp(point.x, 0.f, windowSize().width), std::clamp(point.y, 0.f, windowSize().height)};
}

void Game::press(Vec2 point, TouchId finger) {
    // The clamped point is remembered for the finger, because moveTo() and release() start from
    // it.
    send([&](Input& input) { input.press(finger, fingers_[finger] = onScreen(point)); });
}

void Game::moveTo(Vec2 point, int steps, TouchId finger) {
    // Copied, since each step overwrites the remembered point. From x 100 to 200 in 4 steps, the
    // finger visits 125, 150, 175 and 200.
    const Vec2 from = fingers_[finger];
    for (int step = 1; step <= steps; ++step) {
        send([&](Input& input) {
            input.move(finger,
                       fingers_[finger] = onScreen(lerp(from, point, static_cast<float>(step) / steps)));
        });
    }
}

void Game::release(TouchId finger) {
    send([&](Input& input) { input.release(finger, fingers_[finger]); });
}

void Game::cancel(TouchId finger) {
    send([&](Input& input) { input.cancel(finger); });
}

void Game::tap(Vec2 point) {
    press(point);
    release();
}

void Game::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    moveTo(to, steps);
    release();
}

void Game::pressBackKey() {
    send([&](Input& input) { input.releaseKey(kBackKey); });
}

bool Game::isLoading() {
    // Searches below the effect layer only, so a cover placed elsewhere would not count.
    return find<LoadingView>(EffectLayer::getInstance()) != nullptr;
}

Image Game::snapshot() {
    return Window::current()->snapshot();
}

}  // namespace boutique
