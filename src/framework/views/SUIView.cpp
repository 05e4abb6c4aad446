#include "framework/views/SUIView.h"

namespace boutique {

using namespace engine;

namespace {

/// How many popups came before this one.
int countPopup() {
    SUIManager& popups = SUIManager::getInstance();
    const int before = popups.getSUIView_index();
    popups.setSUIView_index(before + 1);
    return before;
}

}  // namespace

void SUIView::onEnter() {
    listen(kPopupPriority - countPopup());
}

void SUIADView::onEnter() {
    // These outlast a scene change, which resets the count. So they share one priority, and the topmost goes
    // first.
    countPopup();
    adTouchListener.emplace(*this, *this, kPromotionPopupPriority);
}

}  // namespace boutique
