/*
 * Builds the lock badge and the two popups around a reward video. The loading view takes every
 * touch and stays until RewardVideoManager removes it by name, while the failure notice closes
 * itself when "ok" is tapped.
 */
#include "promotion/locks/RewardVideoViews.h"

namespace boutique {

using namespace engine;

void RewardVideoLockView::addLockPng() {
    setName(kName);
    emplace<Sprite>("lock_ad.png").setScale(1.5f);
}

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    add(coveringWindow("rewardvideo/video_loading.png", kShortDesignSize)).run(spin(2));
}

void RewardVideoFailView::onRun() {
    addGrayLayer();
    loadUI("rewardvideo/videofail.csb", ALIGN_CENTER, SCALE_SMALL);
}

bool RewardVideoFailView::onTouchBegan(const Touch& touch) {
    pickClickNode({ui().child("ok")}, touch);
    return true;
}

void RewardVideoFailView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeFromParent();
}

}  // namespace boutique
