/*
 * Keeps a page's content at a fixed distance from the top of the scrolling container, however long
 * that is made.
 */
#include "promotion/views/PageScroll.h"

namespace boutique {

using namespace engine;

PageScroll::PageScroll(float height, NodePtr content)
    : ScrollView({windowSize().width, height}, Axis::vertical),
      content_(container().add(std::move(content))),
      belowTop_(content_.position().y - windowSize().height) {
    setName("scroll_view");
    openAtTop(height);
}

void PageScroll::openAtTop(float length) {
    setContentLength(length);
    // The new length must be set before this. With a window 1000 high and content at y 900,
    // belowTop_ is -100, so a container 1500 high puts it at 1400.
    content_.setY(container().size().height + belowTop_);
    setOffset(minOffset());
}

}  // namespace boutique
