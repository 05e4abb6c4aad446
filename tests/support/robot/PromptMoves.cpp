#include "promotion/locks/RewardVideoViews.h"
#include "promotion/review/PingLunView.h"
#include "support/robot/Moves.h"

namespace boutique {

bool watchVideo(Robot& robot) {
    if (!Game::find<RewardVideoLoadingView>()) return false;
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
