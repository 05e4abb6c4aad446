#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Axis { horizontal, vertical };

/// Shows the part of its container that lies within its own size, and lets a finger drag and fling the
/// container along one axis. It has no listener: its owner forwards touches to it.
class ScrollView : public Node, public TouchTarget {
public:
    ScrollView(Size viewSize, Axis axis);

    /// The parent of what scrolls.
    [[nodiscard]] Node& container() const { return *container_; }
    /// Sizes the container along the axis; it is never shorter than the view.
    void setContentLength(float length);
    [[nodiscard]] Axis axis() const { return axis_; }
    /// Without bounce the container stops dead at its limits.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// The container's place along the axis. A vertical view shows its top at the minimum and its bottom at
    /// the maximum; a horizontal one its right end at the minimum.
    [[nodiscard]] float offset() const { return along(container_->position()); }
    [[nodiscard]] float minOffset() const { return lengthOf(size()) - lengthOf(container_->size()); }
    [[nodiscard]] float maxOffset() const { return 0; }
    void setOffset(float offset);
    void animateOffset(float offset, float seconds);

    /// Refuses a touch outside the view, and while it is hidden.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// True when the current touch, or else the last one, has scrolled the view, and so is no tap.
    [[nodiscard]] bool hasScrolled() const { return hasScrolled_; }

protected:
    virtual void onScrolled() {}
    void update(float seconds) override;
    void drawWithChildren(Renderer& renderer, const Appearance& own) override;

    [[nodiscard]] float along(Vec2 vector) const { return axis_ == Axis::vertical ? vector.y : vector.x; }
    [[nodiscard]] float lengthOf(Size size) const { return along({size.width, size.height}); }
    [[nodiscard]] Vec2 onAxis(float length) const {
        return axis_ == Axis::vertical ? Vec2{0, length} : Vec2{length, 0};
    }

private:
    void moveContainer(float offset);
    [[nodiscard]] float withinLimits(float offset) const {
        return std::clamp(offset, minOffset(), maxOffset());
    }
    /// How far the container is pulled beyond its limits; negative below the minimum.
    [[nodiscard]] float overshoot() const { return offset() - withinLimits(offset()); }

    Axis axis_;
    NodePtr container_ = create<Node>();
    bool bounces_ = true;
    bool isHeld_ = false;
    bool hasScrolled_ = false;
    /// Units a second, and what the finger has added to the offset since the last frame.
    float velocity_ = 0;
    float dragged_ = 0;
};

}  // namespace engine
