#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A button of a Menu.
class MenuItem : public Sprite {
public:
    /// The callback is given the item, as the sender.
    MenuItem(const std::string& picture, std::function<void(Node*)> callback)
        : Sprite(picture), callback_(std::move(callback)) {}

    void activate() { callback_(this); }

private:
    std::function<void(Node*)> callback_;
};

/// Takes the touches that begin on one of its shown MenuItems, and activates the item if they end on it too.
class Menu : public Node, private TouchTarget {
private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override {}

    TouchListener listener_{*this, *this};
    Weak<MenuItem> pressed_;
};

}  // namespace engine
