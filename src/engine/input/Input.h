#pragma once

#include <memory>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

/// Hands the player's touches and keys to the listeners. Points are in world units.
class Input {
public:
    void press(TouchId id, Vec2 point);
    void move(TouchId id, Vec2 point);
    void release(TouchId id, Vec2 point);
    void cancel(TouchId id);
    void cancelAll();
    void releaseKey(int keyCode);

private:
    friend class TouchListener;
    friend class KeyListener;

    /// Listeners come and go while they are called: a copy of `slots` stays safe to walk, because the slot of
    /// one that has gone holds null.
    template <class Listener>
    struct Registry {
        using Slot = std::shared_ptr<Listener*>;
        std::vector<Slot> slots;

        void add(Listener& listener) { slots.push_back(std::make_shared<Listener*>(&listener)); }
        void remove(Listener& listener) {
            const auto slot =
                std::ranges::find_if(slots, [&](const Slot& each) { return *each == &listener; });
            **slot = nullptr;
            slots.erase(slot);
        }
    };
    using TouchSlot = Registry<TouchListener>::Slot;

    [[nodiscard]] std::vector<TouchSlot> inAskingOrder() const;
    /// The listener that has claimed the touch and still listens, or null.
    [[nodiscard]] TouchListener* ownerOf(TouchId id);

    Registry<TouchListener> touchListeners_;
    Registry<KeyListener> keyListeners_;
};

}  // namespace engine
