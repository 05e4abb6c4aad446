/*
 * Routes each touch to at most one listener and passes key releases to the key listeners. A press
 * offers the touch down the asking order until a target claims it, and the listener then stores
 * it. Moves, releases and cancels find that listener again by the touch's id.
 */
#include "engine/input/Input.h"

#include <unordered_map>
#include <utility>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

using Heights = std::unordered_map<const Node*, int>;

Touch movedTo(Touch touch, Vec2 point) {
    touch.previous = std::exchange(touch.location, point);
    return touch;
}

}  // namespace

std::vector<Input::TouchSlot> Input::inAskingOrder() const {
    Heights heights;
    for (const Node* node : inDrawingOrder(stage().scene()))
        heights.emplace(node, static_cast<int>(heights.size()));
    std::vector<TouchSlot> slots = touchListeners_.slots;
    // Heights grow in drawing order, so negating them puts the topmost first: at equal priority,
    // heights 5 and 2 sort as -5 and -2.
    std::ranges::stable_sort(slots, {}, [&](const TouchSlot& slot) {
        return std::pair((*slot)->priority_, -heights[&(*slot)->node_]);
    });
    return slots;
}

TouchListener* Input::ownerOf(TouchId id) {
    for (const TouchSlot& slot : touchListeners_.slots) {
        TouchListener& listener = **slot;
        // A listener that has left the stage loses its touch here, without its target being told.
        if (!listener.isListening()) listener.dropTouch();
        if (listener.touch_ && listener.touch_->id == id) return &listener;
    }
    return nullptr;
}

void Input::press(TouchId id, Vec2 point) {
    cancel(id);  // in case its release got lost
    const Touch touch{id, point, point, point};
    for (const TouchSlot& slot : inAskingOrder()) {
        // An earlier target's answer may have destroyed or disabled listeners further down this
        // copied list.
        if (!*slot || !(*slot)->isListening()) continue;
        if ((*slot)->touch_) {
            if ((*slot)->target_.claimsEveryTouch()) return;
            continue;
        }
        if (!(*slot)->target_.onTouchBegan(touch)) continue;
        // The target may have removed or disabled its own listener while answering; the touch
        // still counts as claimed, but nobody follows it.
        if (*slot && (*slot)->isListening()) (*slot)->touch_ = touch;
        return;
    }
}

void Input::move(TouchId id, Vec2 point) {
    TouchListener* owner = ownerOf(id);
    if (!owner || owner->touch_->location == point) return;
    const Touch touch = movedTo(*owner->touch_, point);
    owner->touch_ = touch;
    owner->target_.onTouchMoved(touch);
}

void Input::release(TouchId id, Vec2 point) {
    if (TouchListener* owner = ownerOf(id)) {
        owner->target_.onTouchEnded(movedTo(*std::exchange(owner->touch_, std::nullopt), point));
    }
}

void Input::cancel(TouchId id) {
    if (TouchListener* owner = ownerOf(id))
        owner->target_.onTouchCancelled(*std::exchange(owner->touch_, std::nullopt));
}

void Input::cancelAll() {
    // Walks a copy, since a target may add or remove listeners when it hears of the cancel.
    for (const TouchSlot& slot : std::vector(touchListeners_.slots)) {
        if (*slot && (*slot)->touch_) cancel((*slot)->touch_->id);
    }
}

void Input::releaseKey(int keyCode) {
    for (const auto& slot : std::vector(keyListeners_.slots)) {
        if (*slot) (*slot)->onReleased_(keyCode);
    }
}

}  // namespace engine
