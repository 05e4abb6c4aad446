/*
 * Turns one seeded generator into taps, drags, loose presses, pauses, stretches of robot play and
 * host callbacks. A burst draws its events one by one from a weighted table, aims the touches at
 * what the stage shows at that moment, and ends by lifting the fingers. Since the choices here all
 * come from that generator, adding, dropping or reordering a draw changes what a given seed plays
 * from there on.
 */
#include "monkey/Monkey.h"

#include <utility>

#include "engine/platform/Window.h"
#include "promotion/SDKManager.h"

namespace boutique {

using namespace engine;

namespace {

// Thrown out of the frame hook to unwind the robot from wherever it is. As a type of its own it
// cannot be mistaken for a failed check, which has to pass through letRobotPlay.
struct Interruption {};

void drawFrame() {
    Window::current()->drawStage();
    Window::current()->present();
}

/// The shown things that are small enough to aim at.
void collectTargets(const Node& node, std::vector<Rect>& targets) {
    if (!node.isVisible()) return;
    const Rect box = node.worldBox();
    // Things as wide as nine tenths of the window count as background and are no targets: at a
    // width of 1000, a box of 899 is in and one of 900 is out. Their children are still looked at.
    if (box.size.width < 0.9f * windowSize().width && box.intersects({{}, windowSize()}))
        targets.push_back(box);
    for (const Node& child : node.children()) {
        collectTargets(child, targets);
    }
}

}  // namespace

// Both ends are included: between(1, 6) adds a remainder of 0 to 5 to 1. Last must not be below
// first, as a span of zero would divide by zero.
int Monkey::between(int first, int last) {
    return first + static_cast<int>(dice_() % (last - first + 1));
}

Vec2 Monkey::anywhere() {
    return windowSize().at({between(0, 1000) / 1000.f, between(0, 1000) / 1000.f});
}

Vec2 Monkey::somewhere() {
    std::vector<Rect> targets;
    collectTargets(stage().scene(), targets);
    // Home and map end a visit, and would cut most bursts short.
    const Rect barColumn =
        Rect::between(windowSize().at({0, 0.5f}), {230 * smallScale(), windowSize().height});
    // Outside roaming, points in the bar's column are drawn again. The loop cannot hang on targets
    // that all lie there, because a quarter of the draws go anywhere in the window. On a target,
    // the point stays between 10 and 90 percent of its box, off the edges.
    while (true) {
        const Vec2 point =
            targets.empty() || chance(25)
                ? anywhere()
                : targets[dice_() % targets.size()].at({between(1, 9) / 10.f, between(1, 9) / 10.f});
        if (roams || !barColumn.contains(point)) return point;
    }
}

void Monkey::letRobotPlay(int mostFrames) {
    const auto watcher = game_.onFrame;
    game_.onFrame = [&watcher, left = between(1, mostFrames)]() mutable {
        watcher();
        if (--left == 0) throw Interruption();
    };
    try {
        // The condition never holds, so play ends only by an exception.
        robot_.playUntil([] { return false; });
    } catch (const Interruption&) {
    } catch (const Stuck&) {
        // The monkey's other fingers may be in its way. Whether it can finish is tested without them.
    }
    game_.onFrame = watcher;
}

void Monkey::burst(int events) {
    for (int event = 0; event < events; ++event) {
        doSomething();
    }
    // Lifts every finger the monkey can use, down or not, so that no touch reaches into the
    // robot's turn.
    for (TouchId finger = 0; finger < kFingers; ++finger) {
        game_.release(finger);
    }
    // A host that has shown its opening advert reports the end of it sooner or later.
    SDKManager::getInstance().onOpenEnd();
}

void Monkey::doSomething() {
    const std::pair<int, std::function<void()>> mischief[] = {
        {200, [this] { tap(1); }},
        {80, [this] { tap(2); }},
        {100, [this] { dragWildly(); }},
        {120, [this] { game_.press(somewhere(), anyFinger()); }},
        {140, [this] { game_.moveTo(somewhere(), between(1, 4), anyFinger()); }},
        {170, [this] { game_.release(anyFinger()); }},
        {40, [this] { game_.cancel(anyFinger()); }},
        {80, [this] { game_.frame(std::chrono::milliseconds(between(0, 250))); }},
        {30, [this] { game_.wait(between(1, 15) / 10.f); }},
        {40, [this] { letRobotPlay(90); }},
        {5, [this] { game_.spendInBackground(between(0, 200)); }},
        {4, drawFrame},
        {roams ? 8 : 0, [this] { game_.pressBackKey(); }},
        {roams ? 20 : 0, [this] { hearFromHost(); }},
    };
    // Weights are shares of their sum, not percentages: 1009 without roaming, 1037 with it. A lot
    // of 250 loses 200 to the first entry, and the next 80 take it below zero, so it is a double
    // tap. An entry of weight 0 is never picked, since the lot is still positive when it is
    // reached.
    int total = 0;
    for (const auto& [weight, deed] : mischief) {
        total += weight;
    }
    int lot = between(1, total);
    for (const auto& [weight, deed] : mischief) {
        if ((lot -= weight) <= 0) return deed();
    }
}

void Monkey::tap(int times) {
    const Vec2 point = somewhere();
    const TouchId finger = anyFinger();
    while (times-- > 0) {
        game_.press(point, finger);
        game_.release(finger);
    }
}

void Monkey::dragWildly() {
    const TouchId finger = anyFinger();
    game_.press(somewhere(), finger);
    for (int legs = between(1, 5); legs > 0; --legs) {
        game_.moveTo(somewhere(), between(1, 6), finger);
    }
    game_.release(finger);
}

void Monkey::hearFromHost() {
    SDKManager& sdk = SDKManager::getInstance();
    // The callbacks come in any order, so an end may arrive without a beginning.
    switch (between(1, 7)) {
    case 1: return sdk.onBannerSuccess();
    case 2: return sdk.onOpenSuccess();
    case 3: return sdk.onOpenFail();
    case 4: return sdk.onOpenEnd();
    case 5: return sdk.onRewardVideoSuccess();
    case 6: return sdk.onRewardVideoClose(true);
    default: return sdk.onRewardVideoClose(false);
    }
}

}  // namespace boutique
