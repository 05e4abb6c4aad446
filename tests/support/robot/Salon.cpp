/*
 * Plays the hair wash and the make-up with a finger that stays down while it rubs. Both use the
 * same zigzag, which presses nothing itself: a tool has to be held first, and the caller lifts the
 * finger afterwards. Make-up tools are found by turning the pages of the tray, and their items by
 * scrolling a list. What to do next comes from the view's step, from what she wears, or from the
 * errands that the robot remembers.
 */
#include "support/robot/Salon.h"

#include "scenes/hairwash/XiFaDuiHuaView.h"
#include "scenes/hairwash/XiFaToolView.h"
#include "scenes/hairwash/XiFaView.h"
#include "scenes/makeup/HuaZhuangToolView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "support/robot/Lists.h"
#include "support/robot/Moves.h"

namespace boutique {

using namespace engine;

namespace {

/// Like a child, the robot does not aim: it scribbles in rows, from the top of an area of the design down.
void scribble(Game& game, const Node& ui, float left, float right, float top, float bottom) {
    constexpr float kRowHeight = 70;
    game.moveTo(ui.toWorld({left, top}));
    // From 1020 down to 740 this makes five rows, at 1020, 950, 880, 810 and 740.
    for (float y = top; y >= bottom; y -= kRowHeight) {
        game.moveTo(ui.toWorld({left, y}), 2);
        game.moveTo(ui.toWorld({right, y}));
        // The next row starts on the side where this one ended, so the finger goes to and fro.
        std::swap(left, right);
    }
}

/// A make-up tool whose choice is scored, and an unlocked item that suits each style.
struct Adornment {
    std::string tool;
    int (DataManager::*worn)() const;
    int itemByStyle[3];
};

const Adornment kAdornments[] = {
    {"toufa", &DataManager::getZhuangBanTouFa, {3, 11, 7}},
    {"erhuan", &DataManager::getZhuangBanErHuan, {1, 7, 5}},
    {"xianglian", &DataManager::getZhuangBanXiangLian, {3, 9, 11}},
};

/// False when she wears it already.
bool adorn(Robot& robot, const Adornment& adornment) {
    // The three styles must have consecutive values that start at FENGGE_TIANMEI. For toufa that
    // style gives index 0 and item 3.
    const int item = adornment.itemByStyle[robot.style() - FENGGE_TIANMEI];
    if ((DataManager::getInstance().*adornment.worn)() == item) return false;
    chooseMakeUp(robot.game, adornment.tool, item);
    robot.game.wait(0.5f);
    robot.show(adornment.tool);
    return true;
}

void paintWith(Robot& robot, const std::string& tool) {
    // Colour 1 of the brows and lips is what she comes with, and the even ones are locked.
    chooseMakeUp(robot.game, tool, 2 * robot.choose(1, 5) + 1);
    // For this tool the choice from the list is all; there is nothing to pull out or to rub on.
    if (tool == "yanjing") return robot.show(tool);
    pullOut(robot.game, tool);
    scrubFace(robot.game);
    robot.show(tool);
    robot.game.release();
}

}  // namespace

Node* offeredWashingTool() {
    for (Node& tool : Game::get<XiFaToolView>().ui().child("tool/tool1").children()) {
        // A tool can be shown and still be wholly transparent, and then it is not on offer.
        if (tool.isShown() && tool.opacity() > 0) return &tool;
    }
    return nullptr;
}

void scrubHair(Game& game, float top, float bottom) {
    scribble(game, Game::get<XiFaView>().ui(), 40, 640, top, bottom);
}

void playHairWash(Robot& robot) {
    Game& game = robot.game;
    const XiFaView& view = Game::get<XiFaView>();
    if (const auto* dialog = Game::find<XiFaDuiHuaView>()) {
        const Node& speech = dialog->ui().child("duihua");
        // Not tapped until it is fully opaque. Returning leaves it to a later move to look again.
        if (speech.opacity() != 255) return;
        robot.show("speech");
        game.tap(speech);
    } else if (view.currentStep == STEP_XIFA_REN_CLICK) {
        game.tap(view.ui().child("ren"));
    } else if (view.currentStep == STEP_XIFA_END) {
        robot.tapNext();
    } else if (const Node* tool = offeredWashingTool()) {
        game.press(Game::centerOf(*tool));
        scrubHair(game, 1020, 740);
        robot.show("at-work");
        // Goes on one row below the last one, 740 - 70, so the picture is taken halfway without a
        // gap in the rubbing.
        scrubHair(game, 670, 400);
        game.release();
    }
}

Node& turnToTool(Game& game, const std::string& name) {
    const HuaZhuangToolView& tray = Game::get<HuaZhuangToolView>();
    const Node& strip = tray.ui().child("tool");
    for (int swipes = 0; swipes <= tray.getMaxPage(); ++swipes) {
        // The current page and the place of the tools are reliable only once the strip has stopped
        // moving.
        game.waitUntil("the tray to rest", [&] { return !strip.hasActions(); });
        const auto pageWithTool = [&](int page) {
            return strip.find("tool" + std::to_string(page) + '/' + name);
        };
        if (Node* tool = pageWithTool(tray.getCurrentPage())) return *tool;

        bool isAhead = false;
        for (int page = tray.getCurrentPage(); page <= tray.getMaxPage(); ++page) {
            // Looks from the current page onwards. A tool that is not found there must be on an
            // earlier page, so the swipe goes the other way.
            isAhead = isAhead || pageWithTool(page);
        }
        const Vec2 left = tray.ui().toWorld({200, 100});
        const Vec2 right = tray.ui().toWorld({480, 100});
        game.drag(isAhead ? right : left, isAhead ? left : right);
    }
    throw Stuck("the tray does not turn to " + name);
}

void chooseMakeUp(Game& game, const std::string& tool, int item) {
    game.tap(turnToTool(game, tool));
    // Gives the list time to open before an icon in it is aimed at.
    game.wait(0.8f);
    pickFromList(game, Game::get<HuaZhuangListView>(), item);
}

void pullOut(Game& game, const std::string& tool) {
    // After chooseMakeUp the page is already the right one, so this returns the tool without a
    // swipe.
    const Vec2 home = Game::centerOf(turnToTool(game, tool));
    game.press(home);
    game.moveTo(home + Vec2{0, 100 * smallScale()});
}

void scrubFace(Game& game) {
    // The tip is above and to the left of the finger.
    scribble(game, Game::get<HuaZhuangView>().ui(), 200, 600, 780, 430);
}

void playMakeUp(Robot& robot) {
    // Whatever acts returns at once, so that one call works with one tool and the robot checks for
    // interruptions in between.
    if (adorn(robot, kAdornments[0])) return;
    for (const char* tool : {"meimao", "yanjing", "yanying", "jiemao", "saihong", "kouhong"}) {
        if (robot.firstTime(tool)) return paintWith(robot, tool);
    }
    // The second adornment is tried only when the first is worn already, and Next is tapped only
    // when both are.
    if (!adorn(robot, kAdornments[1]) && !adorn(robot, kAdornments[2])) robot.tapNext();
}

}  // namespace boutique
