/*
 * Shows the privacy policy as one long label in a scroller. onRun() puts up the backdrop and the
 * back bar and asks for the text; while that is empty a spinner is shown and the question is
 * repeated each second, so the scroller is made only once there is text. Until then the touch
 * handlers must do without it, but the back button already works.
 */
#include "promotion/privacy/NXYinSiView.h"

#include "promotion/client/NXYinSiManager.h"

namespace boutique {

using namespace engine;

void NXYinSiView::onRun() {
    addGrayLayer();
    loadBackdrop(promotion::asset("nxad_yinsi_bj.csb"), kShortDesignSize);
    Node& backBar = add(promotion::loadLayout("nxad_yinsi_fanhui.csb", ALIGN_CENTER_TOP, SCALE_FULL_X));
    backBar.setName("fanhui");
    backBar.setY(backBar.position().y - topInset());
    addYinSi();
    addComeAction();
}

void NXYinSiView::addYinSi() {
    std::string text = NXYinSiManager::getInstance().getYinSiInfo();
    if (text.empty()) {
        promotion::addSpinner(*this, windowSize().center(), smallScale());
        return runAfter(1, [this] { addYinSi(); });
    }
    promotion::removeSpinner(*this);
    showText(std::move(text));
}

void NXYinSiView::showText(std::string text) {
    const NodePtr page = promotion::loadLayout("nxad_yinsi.csb", ALIGN_CENTER_TOP, SCALE_SMALL);
    setUINode(page.get());
    Label& info = page->child<Label>("info");
    info.setFontSize(promotion::isChinese() ? 18 : 12);
    info.setArea({info.size().width, 0});
    info.setText(std::move(text));
    info.setArea({info.size().width, info.size().height + 50});

    const float window = windowSize().height;
    // The strip's size is in the bar's own units, and the bar's scale turns it into window units.
    // The scroller gets the height that the top inset and the strip leave.
    const float barHeight = std::trunc(child("fanhui/tiao").size().height * child("fanhui").scale().y);
    scroll_ = &emplace<PageScroll>(window - topInset() - barHeight, page);
    scroll_->setBounces(false);
    // The label's height is scaled to the window, and a quarter of the window is added: a height
    // of 4000 at scale 0.5 in a window of 800 gives 2000 + 200 = 2200.
    scroll_->openAtTop(info.size().height * page->scale().x + window / 4);
}

bool NXYinSiView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    const bool isOnPage = promotion::isStanding(*this) && !pickClickNode({child("fanhui/fanhui")}, touch);
    if (isOnPage && scroll_) scroll_->onTouchBegan(touch);
    return true;
}

void NXYinSiView::onTouchMoved(const Touch& touch) {
    if (!getClickNode() && scroll_) scroll_->onTouchMoved(touch);
}

void NXYinSiView::onTouchEnded(const Touch& touch) {
    if (Node* backButton = getClickNode()) {
        promotion::playTap();
        promotion::bounce(*backButton);
        addExitAction();
    } else if (scroll_) {
        scroll_->onTouchEnded(touch);
    }
}

}  // namespace boutique
