/*
 * Starts, lands and checks a drag for views that hold one; the copy's visibility is the only
 * record of a landing.
 */
#include "workshops/Dragging.h"

namespace boutique::drag {

using namespace engine;

bool pickUp(DropView& view, Node& node, const Touch& touch, const std::string& picture) {
    if (!BaseView::getIsClickNode(node, touch.location)) return false;
    view.setDropNode(&node);
    view.onDropBegin(touch, picture, false, 0, 1.2f, false);
    return true;
}

bool pickUpAny(DropView& view, const NodeList& nodes, const Touch& touch) {
    Node* hit = BaseView::firstHit(nodes, touch.location);
    return hit && pickUp(view, *hit, touch);
}

bool hasLanded(const DropView& view) {
    // False when nothing is held, so a release without a drag does not count as a landing.
    return view.getDropingView() && !view.getDropingView()->isVisible();
}

void useUp(DropView& view) {
    // Needs a drag under way, as both pointers are used unchecked.
    view.getDropNode()->setOpacity(0);
    view.getDropingView()->setVisible(false);
}

}  // namespace boutique::drag
