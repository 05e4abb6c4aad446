/*
 * Shows a strip of promoted games that slides between a risen and a sunk place, and opens the game
 * that is tapped. While the strip is not standing it claims touches without choosing anything.
 */
#include "promotion/adverts/NXADAppView.h"
#include "framework/views/Marks.h"

namespace boutique {

using namespace engine;

void NXADAppView::onRun() {
    loadUI(promotion::asset("nxad_chaye_app.csb"), ALIGN_CENTER_BOTTOM, SCALE_SMALL, kShortDesignSize);
    if (promotion::isChinese()) strip().setPicture(promotion::asset("gengduo_z.png"));
    // Taken once the layout has placed the strip. The sunk place is one strip height lower: for a
    // height of 120, a y of 60 becomes -60.
    risenPlace_ = strip().position();
    addApp(strip(), true, 0);
}

void NXADAppView::addComeAction() {
    strip().setPosition(risenPlace_);
    promotion::slideIn(*this, strip(), sunkPlace());
}

void NXADAppView::addExitAction() {
    setOpacity(marks::kBusy);
    strip().run(moveTo(promotion::kSlideSeconds, sunkPlace()));
}

bool NXADAppView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    // While the strip moves, the touch is claimed with no click node set, so onTouchEnded ignores
    // it.
    return claimsEveryTouch() || pickButtonOrSlot({}, strip(), touch);
}

bool NXADAppView::claimsEveryTouch() const {
    return !promotion::isStanding(*this);
}

void NXADAppView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    promotion::playTap();
    openApp(*getClickNode());
}

}  // namespace boutique
