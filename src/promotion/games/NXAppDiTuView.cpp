/*
 * Fills the sign with a random game, sets it shaking and refills it every five seconds. A tap
 * opens the game that the first slot holds on release, and is refused while that slot is hidden.
 */
#include "promotion/games/NXAppDiTuView.h"

#include "framework/effects/EffectManager.h"

namespace boutique {

using namespace engine;

void NXAppDiTuView::onRun() {
    loadUI(promotion::asset("nxad_app_ditu.csb"), ALIGN_LEFT_BOTTOM, SCALE_NONE, kShortDesignSize);
    addAction();
    EffectManager::getInstance().playShake(sign());
}

void NXAppDiTuView::addAction() {
    addApp(sign(), true, 0);
    runAfter(5, [this] { addAction(); });
}

bool NXAppDiTuView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    return sign().firstChild().isVisible() && pickClickNode({sign()}, touch);
}

void NXAppDiTuView::onTouchEnded(const Touch&) {
    promotion::playTap();
    openApp(sign().firstChild());
}

}  // namespace boutique
