/*
 * Loads the rate button's layout for the right bottom corner, gives it a Chinese or English
 * picture, and answers a tap on it with two manager calls. onTouchBegan does the hit test, so
 * onTouchEnded looks at nothing more.
 */
#include "promotion/review/RateUsView.h"

#include "promotion/SDKManager.h"
#include "promotion/client/Reports.h"
#include "shell/LanguageManager.h"

namespace boutique {

using namespace engine;

void RateUsView::onRun() {
    setUINode(&add(ReaderManager::getActionNodeFromStudio("rateus/rateus.csb", ALIGN_RIGHT_BOTTOM,
                                                          SCALE_SMALL, true, kShortDesignSize)));
    // Any other language keeps the picture that the layout came with.
    switch (LanguageManager::getInstance().getCurrentLanguage()) {
    case LANGUAGE_ZHONGWEN: return button().setPicture("rateus/pingjia_zhongwen.png");
    case LANGUAGE_YINGYU: return button().setPicture("rateus/pingjia_yingwen.png");
    default: return;
    }
}

bool RateUsView::onTouchBegan(const Touch& touch) {
    return pickClickNode({button()}, touch);
}

void RateUsView::onTouchEnded(const Touch&) {
    SDKManager::getInstance().onCommon();
    NXRateUsManager::getInstance().onClickRateUsHttp();
}

}  // namespace boutique
