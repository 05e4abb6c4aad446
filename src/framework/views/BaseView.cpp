/*
 * Gives views their common ground: hit tests, a remembered click node, loading of scene files, and
 * popups that grow and shrink with a dimmer. A node must pass one shared check of its visibility
 * before a hit counts. The dimmer is found again by its name, and closing a popup switches off its
 * touches before the animation starts.
 */
#include "framework/views/BaseView.h"

#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr float kPopupSeconds = 0.5f;

bool isTouchable(const Node& node) {
    return node.isVisible() && node.opacity() > 0 && ScreenManager::getScreenNodeVisible(node) &&
           !node.toWorldTransform().collapsed();
}

}  // namespace

void showOnlyTag(Node& parent, int tag) {
    for (Node& child : parent.children()) {
        child.setVisible(child.tag() == tag);
    }
}

void hideChildren(Node& parent) {
    for (Node& child : parent.children()) {
        child.setVisible(false);
    }
}

bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
    return node && isTouchable(*node) && node->covers(point);
}

bool BaseView::getIsClickNodeRect(const Node& node, Vec2 point, float size) {
    // The square lies in the parent's space, and its side follows the window: a size of 40 at a
    // smallScale() of 0.5 gives 20 by 20.
    const Rect square = Rect::around(node.toParentSpace(point), Size{size, size} * smallScale());
    return isTouchable(node) && square.intersects(node.box());
}

bool BaseView::getIsClickNodeCircle(const Node& node, Vec2 point, float diameter) {
    return isTouchable(node) && (node.toParentSpace(point) - node.position()).length() < diameter / 2;
}

Node* BaseView::firstHit(const NodeList& nodes, Vec2 point) {
    // Where nodes overlap, the earlier one in the list wins.
    for (Node& node : nodes) {
        if (getIsClickNode(node, point)) return &node;
    }
    return nullptr;
}

bool BaseView::pickClickNode(const NodeList& nodes, const Touch& touch) {
    // A miss stores null, so the pick of an earlier touch does not linger.
    setClickNode(firstHit(nodes, touch.location));
    return getClickNode() != nullptr;
}

Node* BaseView::getYingZi(const Node& node) {
    return node.parent() ? node.parent()->findByTag(node.tag(), "yingzi") : nullptr;
}

void BaseView::clearEvent(bool off) {
    if (touchListener) touchListener->setEnabled(!off);
}

Node& BaseView::loadUI(const std::string& path, ALIGNTYPE align, SCALETYPE scale, Size design) {
    setUINode(&add(ReaderManager::getNodeFromStudio(path, align, scale, design)));
    return ui();
}

Node& BaseView::loadBackdrop(const std::string& path, Size design) {
    setUIBgNode(&add(ReaderManager::getNodeFromStudio(path, ALIGN_CENTER, SCALE_BIG, design)));
    return backdrop();
}

void BaseView::addGrayLayer() {
    Sprite& dimmer = add(stretchedOverWindow("common/hui.png"));
    dimmer.setName("grayLayer");
    dimmer.setOpacity(0);
    dimmer.run(fadeTo(kPopupSeconds, 255));
}

void BaseView::removeGrayLayer() {
    removeChild("grayLayer");
}

void BaseView::addSUINode(std::shared_ptr<BaseView> popup, int z) {
    SoundManager::getInstance().playEffect("caidanchu.mp3");
    Node& content = add(std::move(popup), z).ui();
    // The goal is the scale that the popup was built with, so it must be read before the scale is
    // set to 0; otherwise the popup would grow to nothing.
    content.run(scaleTo(kPopupSeconds, content.scale(), ease::backOut));
    content.setScale(0);
}

void BaseView::removeSUINode(BaseView& popup, std::function<void()> whenClosed) {
    SoundManager::getInstance().playEffect("caidantui.mp3");
    popup.clearEvent(true);
    popup.ui().run(
        sequence(scaleTo(kPopupSeconds, 0, ease::backIn), call([&popup, whenClosed = std::move(whenClosed)] {
                     // The callback runs while the popup is still in the tree. The popup is
                     // captured by reference, so it has to exist until then.
                     if (whenClosed) whenClosed();
                     popup.removeFromParent();
                 })));
    if (Node* dimmer = popup.find("grayLayer")) dimmer->run(fadeTo(kPopupSeconds, 0));
}

}  // namespace boutique
