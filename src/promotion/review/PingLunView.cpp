/*
 * Asks for a review in a popup with three buttons. "queren" calls the host and marks the game as
 * rated, while the other two set the count of scenes back to 0; either way the state is then
 * written and the popup removed. A touch beside the buttons is taken too, but its release does
 * nothing.
 */
#include "promotion/review/PingLunView.h"

#include "framework/effects/EffectManager.h"
#include "promotion/SDKManager.h"
#include "promotion/review/PingLunManager.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "shell/LocalManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

void PingLunView::onRun() {
    addGrayLayer();
    loadUI("t_csb/pinglun.csb", ALIGN_CENTER, SCALE_SMALL);
    if (LanguageManager::getInstance().isChinese()) return;
    int number = 0;
    // The order matters, as the position picks the picture: "biaoti" gets number 1, "neirong" 2,
    // "queren" 3 and "quxiao" 4.
    for (const char* lettered : {"biaoti", "neirong", "queren", "quxiao"}) {
        ui().sprite(lettered).setPicture(numberedPicture("t_pingfen/w_yingwen_", ++number));
    }
}

bool PingLunView::onTouchBegan(const Touch& touch) {
    pickClickNode({ui().child("queren"), ui().child("quxiao"), ui().child("close")}, touch);
    return true;
}

void PingLunView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    EffectManager::getInstance().playToFlatToInit(*getClickNode(), 1, 1);
    if (isClickNode("queren")) {
        SDKManager::getInstance().onCommon();
        PingLunManager::getInstance().setIsPingFen(true);
    } else {
        PingLunManager::getInstance().setChuXianLevel(0);
    }
    LocalManager::getInstance().writeLocal_PingFen();
    UiLayer::getInstance().removeSUINode(*this, nullptr);
}

}  // namespace boutique
