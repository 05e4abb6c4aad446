/*
 * Covers a scene change with a picture that fades in and later dissolves, and fills the percent
 * bar of the longer cover and of the logo screen. The bar runs on time alone and does not measure
 * the loading.
 */
#include "shell/LoadingView.h"

#include "common/ReaderManager.h"
#include "engine/widgets/LoadingBar.h"

namespace boutique {

using namespace engine;

namespace {

void showProgress(Node& panel, int percent) {
    panel.child<LoadingBar>("bar").setPercent(percent);
    panel.child<Label>("jindu").setText(std::to_string(percent) + "%");
}

}  // namespace

void resetProgress(Node& panel) {
    showProgress(panel, 0);
}

Action countToHundred(Node& panel, float secondsPerPercent) {
    // The count is kept in the callback: the first step shows 1%, the hundredth 100%. The panel is
    // held by reference, so it must outlive the action.
    return repeat(100, sequence(delay(secondsPerPercent),
                                call([&panel, percent = 0]() mutable { showProgress(panel, ++percent); })));
}

void LoadingView::onEnter() {
    swallowTouches();
    Sprite& picture = add(coveringWindow("loader/loading.png"));
    picture.setOpacity(0);
    picture.run(fadeTo(0.5f, 255));
}

void LoadingView::onClear() {
    constexpr float kSeconds = 1.5f;
    fadeOutTiles(kSeconds, 8);
    run(sequence(delay(kSeconds), removeSelf()));
}

void LoadingNativeView::onEnter() {
    // The base class's onEnter is not called from here, so touches have to be claimed again.
    swallowTouches();
    add(ReaderManager::getNodeFromStudio("yuansheng_loading/loading_bj.csb", ALIGN_CENTER, SCALE_BIG,
                                         kShortDesignSize));
    Node& panel = add(ReaderManager::getNodeFromStudio("yuansheng_loading/loading.csb", ALIGN_CENTER,
                                                       SCALE_FULL_X, kShortDesignSize));
    resetProgress(panel);
    addAction(panel);
}

void LoadingNativeView::addAction(Node& panel) {
    // 100 steps of 0.04 seconds fill the bar in 4 seconds, just before ScreenManager dissolves
    // this cover at 0.6 + 0.4 + 3 + 0.2 = 4.2 seconds.
    panel.run(countToHundred(panel, 0.04f));
}

}  // namespace boutique
