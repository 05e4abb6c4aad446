#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The lowest layer: it holds the current scene's view.
class MainLayer : public Layer, public SingletonNode<MainLayer> {
public:
    /// Adds the view and makes it the current one.
    void addUINode(NodePtr view);
    /// Null while a scene is being loaded.
    [[nodiscard]] Node* getUINode() const { return UINode.get(); }
    void setUINode(Node* view) { UINode = view; }

protected:
    void onEnter() override { keys_.emplace(std::bind_front(&MainLayer::onKeyReleased, this)); }

private:
    /// The back key opens the exit dialog.
    void onKeyReleased(int keyCode);

    Weak<Node> UINode;
    std::optional<KeyListener> keys_;
};

/// Holds the popups that lie above the button bar. It takes no touch itself.
class UiLayer : public BaseView, public SingletonNode<UiLayer> {};

/// The topmost layer: drag copies, hints, particles and covers.
class EffectLayer : public Layer, public SingletonNode<EffectLayer>, private TouchTarget {
public:
    static constexpr int kDragCopyZ = 100;
    static constexpr int kHintZ = 101;
    static constexpr int kCoverZ = 200;

protected:
    void onEnter() override {
        dragGuard_.emplace(*this, static_cast<TouchTarget&>(*this), kDragGuardPriority);
    }
    void onExit() override { dragGuard_.reset(); }

private:
    /// While something is being dragged, a second finger touches nothing.
    bool onTouchBegan(const Touch&) override { return claimsEveryTouch(); }
    [[nodiscard]] bool claimsEveryTouch() const override { return find("drop_view") != nullptr; }

    std::optional<TouchListener> dragGuard_;
};

}  // namespace boutique
