/*
 * Finds popups by their type in the node tree and taps their way out. Each function tells whether
 * it found one, so that a caller can try them in turn and stop at the first that had something to
 * do.
 */
#include "promotion/games/NXAppTuiChuView.h"
#include "promotion/games/NXAppView.h"
#include "promotion/locks/RewardVideoViews.h"
#include "promotion/review/PingLunView.h"
#include "support/robot/Moves.h"

namespace boutique {

using namespace engine;

bool closePromotionPopup(Robot& robot) {
    const Node* wayOut = nullptr;
    // The last one found is the topmost.
    for (Node& each : stage().scene().children()) {
        // There is no break, so a later child replaces the way out of an earlier one.
        if (dynamic_cast<NXAppView*>(&each)) wayOut = &each.child("fanhui/fanhui");
        if (auto* dialog = dynamic_cast<NXAppTuiChuView*>(&each))
            wayOut = &dialog->ui().child("tuichu/close");
    }
    if (!wayOut) return false;
    robot.game.tap(*wayOut);
    robot.game.wait(0.4f);
    return true;
}

bool watchVideo(Robot& robot) {
    if (!Game::find<RewardVideoLoadingView>()) return false;
    // Waits for the view to vanish rather than for a fixed time, so the length of the video does
    // not matter.
    robot.game.waitUntil("the video's end", [] { return !Game::find<RewardVideoLoadingView>(); });
    // The lock opens a moment later.
    robot.game.wait(0.3f);
    return true;
}

bool answerVideoFailure(Robot& robot) {
    const auto* notice = Game::find<RewardVideoFailView>();
    if (notice) robot.game.tap(notice->ui().child("ok"));
    return notice != nullptr;
}

bool answerReviewPrompt(Robot& robot) {
    const auto* prompt = Game::find<PingLunView>();
    if (!prompt) return false;
    robot.game.tap(prompt->ui().child("quxiao"));
    robot.game.wait(0.6f);
    return true;
}

}  // namespace boutique
