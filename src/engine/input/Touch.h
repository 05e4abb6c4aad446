#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

using TouchId = std::int64_t;

/// A finger on the screen, in world units.
struct Touch {
    TouchId id = 0;
    Vec2 location;
    /// Where it was at the event before.
    Vec2 previous;
    Vec2 start;
};

/// Whatever a TouchListener tells of touches.
class TouchTarget {
public:
    virtual ~TouchTarget() = default;

    /// True claims the touch: nobody else sees it, and the rest of it comes here.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    /// True for a target that claims every touch offered to it, as a modal panel does. While it follows a
    /// finger, it swallows the other fingers unseen; any other target lets them go on to those below it.
    [[nodiscard]] virtual bool claimsEveryTouch() const { return false; }
};

}  // namespace engine
