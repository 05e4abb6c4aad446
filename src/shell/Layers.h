#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The lowest layer: it holds the current scene's view.
class MainLayer : public engine::Layer, public SingletonNode<MainLayer> {
public:
    /// Adds the view and makes it the current one.
    void addUINode(engine::NodePtr view);
    /// Null while a scene is being loaded.
    [[nodiscard]] engine::Node* getUINode() const { return UINode.get(); }
    void setUINode(engine::Node* view) { UINode = view; }

protected:
    void onEnter() override { keys_.emplace(std::bind_front(&MainLayer::onKeyReleased, this)); }

private:
    /// The back key opens the exit dialog.
    void onKeyReleased(int keyCode);

    engine::Weak<engine::Node> UINode;
    std::optional<engine::KeyListener> keys_;
};

/// Holds the popups that lie above the button bar. It takes no touch itself.
class UiLayer : public BaseView, public SingletonNode<UiLayer> {};

/// The topmost layer: drag copies, hints, particles and covers.
class EffectLayer : public engine::Layer, public SingletonNode<EffectLayer>, private engine::TouchTarget {
public:
    static constexpr int kDragCopyZ = 100;
    static constexpr int kHintZ = 101;
    static constexpr int kCoverZ = 200;

protected:
    void onEnter() override {
        dragGuard_.emplace(*this, static_cast<engine::TouchTarget&>(*this), kDragGuardPriority);
    }
    void onExit() override { dragGuard_.reset(); }

private:
    /// While something is being dragged, a second finger touches nothing.
    bool onTouchBegan(const engine::Touch&) override { return claimsEveryTouch(); }
    [[nodiscard]] bool claimsEveryTouch() const override { return find("drop_view") != nullptr; }

    std::optional<engine::TouchListener> dragGuard_;
};

}  // namespace boutique
