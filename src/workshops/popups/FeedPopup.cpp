/*
 * Feeds a piece through a sewing machine by a fixed distance for each move of a finger that began
 * on it. The piece halts at its stop, and lifting the finger there silences the machine and calls
 * `onSewn`, which the subclass fills in. The shirt's popup then turns the piece into the finished
 * shirt before it closes.
 */
#include "workshops/popups/FeedPopup.h"

#include "common/DataManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

/// Each move of the finger feeds this far, whichever way it goes.
constexpr float kFeedStep = 2;
/// A piece that is let go this near its stop counts as sewn.
constexpr float kStopTolerance = 1;

// Home is read at the call, so the node must already be at rest in its place.
void goToAndFro(Node& node, Vec2 way, float secondsThere) {
    const Vec2 home = node.position();
    node.run(repeatForever(moveTo(secondsThere, home + way), moveTo(0.1f, home)));
}

}  // namespace

void FeedPopup::onRun() {
    WorkshopPopup::onRun();
    goToAndFro(part("jiantou"), {0, -150}, 0.5f);
    goToAndFro(part("zhentou"), {0, 10}, 0.1f);
    SoundManager::getInstance().playLoopEffect(kMachineSound);
}

bool FeedPopup::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    // Once sewn, the piece can't be taken again, so `onSewn` isn't called twice.
    if (!isSewn_) pickClickNode({piece()}, touch);
    return true;
}

void FeedPopup::onTouchMoved(const Touch&) {
    if (!getClickNode() || isThrough()) return;
    // The clamp lands the piece exactly on its stop: with the shirt's 454, a step from 455 gives
    // 454, not 453. The guard above then lets the sparkle play only once.
    piece().setY(std::max(piece().position().y - kFeedStep, stop_));
    if (isThrough()) ParManager::getInstance().addWanChengXiaoParticle(piece(), true);
}

void FeedPopup::onTouchEnded(const Touch&) {
    // With a stop of 454, letting go at 455 counts and at 456 does not; the piece then waits where
    // it is for the next touch.
    if (!getClickNode() || piece().position().y > stop_ + kStopTolerance) return;
    isSewn_ = true;
    SoundManager::getInstance().stopLoopEffect(kMachineSound);
    onSewn();
}

void GuDianChenShanView::onRun() {
    FeedPopup::onRun();
    Sprite& shirt = ui().sprite("chenshan_cheng");
    shirt.setOpacity(0);
    shirt.setPicture(
        numberedPicture("t_3gudian/rentai/t_chenshan_", DataManager::getInstance().getGuDianChenShan()));
}

void GuDianChenShanView::addEnd() {
    transform("chenshan", "chenshan_cheng");
    runAfter(1.5f, [this] { close(); });
}

}  // namespace boutique
