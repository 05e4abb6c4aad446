/*
 * Remembers the item that a touch begins on, and activates it if the touch ends there while the
 * item is still shown.
 */
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

bool isTouched(const Node& item, const Touch& touch) {
    return item.isShown() && item.covers(touch.location);
}

}  // namespace

bool Menu::onTouchBegan(const Touch& touch) {
    pressed_ = nullptr;
    // The last one hit is the topmost.
    for (Node& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(&child);
        if (item && isTouched(*item, touch)) pressed_ = item;
    }
    return static_cast<bool>(pressed_);
}

void Menu::onTouchEnded(const Touch& touch) {
    // The menu holds the item weakly, so it may be gone by the time the touch ends.
    if (pressed_ && isTouched(*pressed_, touch)) pressed_->activate();
}

}  // namespace engine
