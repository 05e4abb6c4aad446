#pragma once

#include <optional>

#include "common/ReaderManager.h"

namespace boutique {

// Who is asked for a touch before the views in their drawing order, first to last.
constexpr int kPromotionPopupPriority = -1002;
constexpr int kScreenshotPriority = -1001;
constexpr int kDragGuardPriority = -1000;
constexpr int kPopupPriority = -3;  ///< less 1 for each popup before it
constexpr int kListPriority = -1;

/// Shows the children that have this tag, and hides the others.
void showOnlyTag(engine::Node& parent, int tag);
void hideChildren(engine::Node& parent);

/// The base of every screen, popup, tray and list: a node that listens for touches while it is on stage.
class BaseView : public engine::Node, public engine::TouchTarget {
public:
    void init() final { onRun(); }

    /// The node that the current touch picked.
    [[nodiscard]] engine::Node* getClickNode() const { return clickNode_.get(); }
    void setClickNode(engine::Node* node) { clickNode_ = node; }
    /// The roots of the view's scene file and of its backdrop's.
    [[nodiscard]] engine::Node* getUINode() const { return uiNode_.get(); }
    void setUINode(engine::Node* node) { uiNode_ = node; }
    [[nodiscard]] engine::Node* getUIBgNode() const { return uiBgNode_.get(); }
    void setUIBgNode(engine::Node* node) { uiBgNode_ = node; }
    /// The UI node and the backdrop of a view that has loaded them.
    [[nodiscard]] engine::Node& ui() const { return *uiNode_; }
    [[nodiscard]] engine::Node& backdrop() const { return *uiBgNode_; }

    // Hit tests of a world point. A node that is hidden, under a hidden one, or at opacity 0 is never hit.
    [[nodiscard]] static bool getIsClickNode(const engine::Node* node, engine::Vec2 point);
    [[nodiscard]] static bool getIsClickNode(const engine::Node& node, engine::Vec2 point) {
        return getIsClickNode(&node, point);
    }
    /// Tests a square of `size` design units around the point.
    [[nodiscard]] static bool getIsClickNodeRect(const engine::Node& node, engine::Vec2 point, float size);
    /// Tests a circle around the node's position.
    [[nodiscard]] static bool getIsClickNodeCircle(const engine::Node& node, engine::Vec2 point,
                                                   float diameter);
    /// The first of the nodes that the point hits, or null.
    [[nodiscard]] static engine::Node* firstHit(const engine::NodeList& nodes, engine::Vec2 point);

    /// A tool's shadow: its sibling "yingzi" of the same tag, or null.
    [[nodiscard]] static engine::Node* getYingZi(const engine::Node& node);

    /// True switches the view's touches off, false on again.
    void clearEvent(bool off);

    /// Fades in a dimmer over whatever lies behind the view.
    void addGrayLayer();
    void removeGrayLayer();
    /// Adds a popup, and lets it grow.
    void addSUINode(std::shared_ptr<BaseView> popup, int z);
    /// Lets a popup shrink, then calls back and removes it.
    void removeSUINode(BaseView& popup, std::function<void()> whenClosed);

protected:
    /// Where a view builds itself.
    virtual void onRun() {}
    void onEnter() override { listen(engine::TouchListener::kByDrawingOrder); }
    void onExit() override { touchListener.reset(); }
    void listen(int priority) { touchListener.emplace(*this, *this, priority); }

    /// Adds a scene file as the UI node.
    engine::Node& loadUI(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                         engine::Size design = kDesignSize);
    /// Adds a scene file that covers the window as the backdrop.
    engine::Node& loadBackdrop(const std::string& path, engine::Size design = kDesignSize);

    /// Makes the first of the nodes that the touch hits the click node. False, and no click node, when it
    /// hits none.
    bool pickClickNode(const engine::NodeList& nodes, const engine::Touch& touch);
    [[nodiscard]] bool isClickNode(std::string_view name) const {
        return clickNode_ && clickNode_->name() == name;
    }

    std::optional<engine::TouchListener> touchListener;

private:
    engine::Weak<engine::Node> clickNode_;
    engine::Weak<engine::Node> uiNode_;
    engine::Weak<engine::Node> uiBgNode_;
};

}  // namespace boutique
