#include "scenes/SpeechBubble.h"
#include "scenes/hall/DaTingView.h"
#include "scenes/hall/DaTingXuanZeView.h"
#include "scenes/title/HomeView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageViews.h"
#include "support/robot/Moves.h"

namespace boutique {

bool closeSettingsFan(Robot& robot) {
    const Node& button = *ButtonLayer::getInstance().setOffItem;
    if (!button.isShown() || Game::isLoading()) return false;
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
