#include "scenes/SpeechBubble.h"
#include "scenes/hall/DaTingView.h"
#include "scenes/hall/DaTingXuanZeView.h"
#include "scenes/title/HomeView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageViews.h"
#include "support/robot/Moves.h"

namespace boutique {

using namespace engine;

bool closeSettingsFan(Robot& robot) {
    const ButtonLayer& bar = ButtonLayer::getInstance();
    // For a moment after a tap the settings button twists, and the fan is neither open nor closed: a touch
    // meant for the scene would close a fan that opens meanwhile. A player waits to see which it does.
    robot.game.waitUntil("the settings button to settle",
                         [&] { return !bar.setOnItem->hasActions() && !bar.setOffItem->hasActions(); });
    // A view over the bar that claims every touch, as the stars' overlay does, would take the tap. The fan
    // closes with the scene that such a view leads on to.
    const Node& button = *bar.setOffItem;
    if (!button.isShown() || Game::isLoading() || Robot::isCovered(button)) return false;
    robot.game.tap(button);
    robot.game.wait(0.5f);
    return true;
}

bool answerLanguageChooser(Robot& robot) {
    const auto* chooser = Game::find<LanguageView>();
    if (chooser) robot.game.tap(chooser->ui().child("close"));
    return chooser != nullptr;
}

void playTitle(Robot& robot) {
    robot.game.tap(Game::get<HomeView>().ui().child("start"));
}

void playHall(Robot& robot) {
    if (const auto* popup = Game::find<DaTingXuanZeView>()) {
        robot.game.tap(*popup->ui().child("xuanze").findByTag(robot.style()));
        return;
    }
    for (const Node& bubble : bubble::tappable(Game::get<DaTingView>().ui().child("duihua").children())) {
        if (bubble.isVisible()) return robot.game.tap(bubble);
    }
}

}  // namespace boutique
