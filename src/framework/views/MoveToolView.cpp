/*
 * Turns the pages of a tool tray by sliding one strip that holds them all. ToolView sees each
 * touch first; while a click node remains after that, the strip follows the finger, and lifting it
 * snaps to a page through initPage.
 */
#include "framework/views/MoveToolView.h"

namespace boutique {

using namespace engine;

namespace {

/// The strip's x while that page shows.
float stripX(int page) {
    // With a design width of 1000, page 1 puts the strip at 0 and page 3 at -2000.
    return (1 - page) * kDesignSize.width;
}

}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    setDropType(TOOL_DROP_TYPE_PULL);
}

void MoveToolView::initPage(bool animated) {
    Node& strip = ui().child("tool");
    // The sweep starts at the last page and takes 0.4 seconds per page, so 1.2 for three.
    if (!animated) strip.setX(stripX(maxPage_));
    strip.stopActions();
    strip.run(moveTo(animated ? 0.2f : 0.4f * maxPage_, {stripX(currentPage_), 0}));
    showDots();
    if (currentPage_ != lastPage_) {
        lastPage_ = currentPage_;
        decodePage();
    }
}

void MoveToolView::showDots() {
    if (!pageDots) pageDots = &ui().emplace<Node>();
    pageDots->removeAllChildren();
    for (int page = 1; page <= maxPage_; ++page) {
        Sprite& dot =
            pageDots->emplace<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png");
        const float spacing = 1.5f * dot.size().width;
        dot.setPosition(
            {kDesignSize.width / 2 + spacing * (page - (maxPage_ + 1) / 2.f), dot.size().height / 2});
    }
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    return ToolView::onTouchBegan(touch) || pickClickNode({ui().child("bg")}, touch);
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    const bool wasPending = getClickNode() != nullptr;
    ToolView::onTouchMoved(touch);
    if (getClickNode()) {
        Node& strip = ui().child("tool");
        const Node& page = strip.child("tool" + std::to_string(currentPage_));
        strip.setX((touch.location.x - touchStart.x) / ui().scale().x - page.position().x);
    } else if (wasPending) {
        // ToolView has just dropped the click node, so the swipe is over and the page returns to
        // its place.
        initPage(true);
    }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) return;
    const float swipe = touch.location.x - touchStart.x;
    // A shorter swipe turns nothing, but initPage still snaps the strip back.
    const float enough = windowSize().width / 7;
    if (swipe > enough && currentPage_ > 1) --currentPage_;
    if (swipe < -enough && currentPage_ < maxPage_) ++currentPage_;
    initPage(true);
}

}  // namespace boutique
