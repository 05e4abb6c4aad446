#include "workshops/Dragging.h"

namespace boutique::drag {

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

bool isCarrying(const DropView& view) {
    return view.getDropingView() && view.getDropingView()->isVisible();
}

bool hasLanded(const DropView& view) {
    return view.getDropingView() && !view.getDropingView()->isVisible();
}

Vec2 pointOfCopy(const DropView& view, const Touch& touch, Vec2 fraction) {
    const Sprite& copy = *view.getDropingView();
    const Size shown{copy.size().width * copy.scale().x, copy.size().height * copy.scale().y};
    return touch.location + shown.at(fraction - copy.anchor());
}

void useUp(DropView& view) {
    view.getDropNode()->setOpacity(0);
    view.getDropingView()->setVisible(false);
}

}  // namespace boutique::drag
