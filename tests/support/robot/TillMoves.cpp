/*
 * Takes a visit from dressing up through the scoring to the checkout, one move per call. Dressing
 * up keeps no record of its own: it compares what DataManager says she wears with the item wanted,
 * and so corrects whatever differs. The scoring uses the robot's errands to watch the gauge and
 * take the photo once, while the checkout follows the view's step and its speech bubbles.
 */
#include "scenes/SpeechBubble.h"
#include "scenes/checkout/JieZhangView.h"
#include "scenes/dressup/ZhuangBanView.h"
#include "scenes/scoring/PingFenEndView.h"
#include "scenes/scoring/PingFenView.h"
#include "shell/PrintScreenView.h"
#include "support/robot/Lists.h"
#include "support/robot/Moves.h"

namespace boutique {

using namespace engine;

namespace {

struct Accessory {
    const char* tool;
    ZHUANGBAN_LIST list;
    int (DataManager::*worn)() const;
};

constexpr Accessory kAccessories[] = {
    {"toushi", ZHUANGBAN_TOUSHI, &DataManager::getZhuangBanTouShi},
    {"shoutao", ZHUANGBAN_SHOUTAO, &DataManager::getZhuangBanShouTao},
    {"shouchi", ZHUANGBAN_SHOUCHI, &DataManager::getZhuangBanShouChi},
    {"wazi", ZHUANGBAN_WAZI, &DataManager::getZhuangBanWaZi},
    {"xiezi", ZHUANGBAN_XIEZI, &DataManager::getZhuangBanXieZi},
};

/// One of the style's two items that are not locked, and never the shoes that she comes in.
int itemFor(const Robot& robot, ZHUANGBAN_LIST list) {
    const int first = robot.style() == FENGGE_TIANMEI ? 1 : robot.style() == FENGGE_GUDIAN ? 5 : 9;
    // The choice depends on the seed and the list alone, not on the dice, because playDressUp
    // compares against it on every move and would never settle on a changing item. FENGGE_GUDIAN,
    // for example, always gets 5 or 7 for a given list.
    const bool takesSecond = (robot.plan.seed + list) % 2 == 0 || (list == ZHUANGBAN_XIEZI && first == 1);
    return takesSecond ? first + 2 : first;
}

void putOn(Robot& robot, const ZhuangBanView& view, const Accessory& accessory) {
    const Node& tools = view.tray().ui().child("tool");
    if (const Node& raise = tools.child("tool2/shang"); raise.isVisible()) {
        robot.game.tap(raise);
        // Raising the tray is a move of its own; the accessory is still missing on the next one
        // and gets its turn then.
        return robot.game.wait(0.4f);
    }
    robot.game.tap(tools.child("tool1").child(accessory.tool));
    robot.game.wait(0.8f);
    const ZhuangBanListView& list = *view.zhuangBanListView;
    // Another list's items must not be picked by this number. Nothing is worn then, so a later
    // move tries again.
    if (list.currentList != accessory.list) return;
    pickFromList(robot.game, list, itemFor(robot, accessory.list));
    robot.game.wait(0.5f);
    robot.show(accessory.tool);
}

}  // namespace

bool closeScreenshotPanel(Robot& robot) {
    const auto* panel = Game::find<PrintScreenView>();
    if (!panel) return false;
    if (!panel->hasActions()) {
        robot.show("screenshot");
        robot.game.tap(panel->ui().child("close"));
    }
    // Also true while the panel is still moving and is not tapped, so that the robot touches
    // nothing beneath it.
    return true;
}

void playDressUp(Robot& robot) {
    for (const Accessory& accessory : kAccessories) {
        if ((DataManager::getInstance().*accessory.worn)() != itemFor(robot, accessory.list)) {
            return putOn(robot, Game::get<ZhuangBanView>(), accessory);
        }
    }
    // Reached only when all five accessories are as wanted.
    robot.tapNext();
}

void playScoring(Robot& robot) {
    if (const auto* stars = Game::find<PingFenEndView>()) {
        // The overlay is left alone until its own actions have ended.
        if (stars->hasActions()) return;
        robot.game.wait(1);
        robot.show("stars");
        return robot.game.tap(stars->ui().child("next"));
    }
    const Node& photoButton = Game::get<PingFenView>().ui().child("paizhao");
    // Until the photo button appears there is only the gauge to watch, and that happens once per
    // view.
    if (!photoButton.isVisible()) {
        if (!robot.firstTime("gauge")) return;
        const Node& bar = Game::get<PingFenView>().ui().child("jindu/bar");
        robot.game.wait(1);
        robot.game.waitUntil("the last check", [&] { return !bar.hasActions(); });
        robot.show("gauge");
    } else if (robot.firstTime("photo")) {
        robot.game.wait(1.5f);
        robot.show("done");
        robot.game.tap(photoButton);
    } else {
        // The photo has been asked for on an earlier move, so what remains is to leave.
        robot.tapNext();
    }
}

void playCheckout(Robot& robot) {
    const auto& view = Game::get<JieZhangView>();
    if (view.currentStep == STEP_JIEZHANG_QIAN_CLICK)
        return robot.game.tap(view.ui().child("qian").firstChild());
    // The first visible bubble is tapped. When there is none, the move does nothing and the robot
    // looks again later.
    for (const Node& bubble : bubble::tappable(view.ui().child("duihua").children())) {
        if (bubble.isVisible()) return robot.game.tap(bubble);
    }
}

}  // namespace boutique
