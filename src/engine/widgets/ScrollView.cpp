/*
 * Scrolls a container along one axis by finger, by tween or by its own momentum. Touches move it
 * at once and add up the way dragged, which update turns into a velocity while the finger is down
 * and plays out after it lifts. Setting the offset stops both tween and momentum, so one source of
 * motion takes over cleanly from another.
 */
#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// Units that a finger may wobble along the axis and still tap.
constexpr float kTapSlack = 16;
/// The share of the finger's way that the container follows beyond its limits.
constexpr float kOvershootGive = 0.35f;
// Rates at which things die away, per second.
constexpr float kFriction = 3.5f;
constexpr float kOvershootFriction = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocityMemory = 20;

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis) : axis_(axis) {
    setSize(viewSize);
    container_->setSize(viewSize);
    add(container_);
    enableUpdates();
}

void ScrollView::setContentLength(float length) {
    // Content shorter than the view adds nothing, so the container is never smaller than the view.
    const Vec2 extra = onAxis(std::max(length - lengthOf(size()), 0.f));
    container_->setSize({size().width + extra.x, size().height + extra.y});
}

void ScrollView::moveContainer(float offset) {
    container_->setPosition(onAxis(offset));
    onScrolled();
}

void ScrollView::setOffset(float offset) {
    container_->stopActions();
    velocity_ = 0;
    moveContainer(offset);
}

void ScrollView::animateOffset(float target, float seconds) {
    // Moves nowhere, but stops a running tween and clears the velocity. A touch that begins does
    // the same to catch a moving list.
    setOffset(offset());
    container_->run(tween(seconds, [this, target](Node&) {
        return [this, target, from = offset()](float t) { moveContainer(std::lerp(from, target, t)); };
    }));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !covers(touch.location)) return false;
    setOffset(offset());
    isHeld_ = true;
    hasScrolled_ = false;
    dragged_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isHeld_) return;
    const auto travelFrom = [&](Vec2 point) { return along(toLocal(touch.location) - toLocal(point)); };
    hasScrolled_ = hasScrolled_ || std::abs(travelFrom(touch.start)) > kTapSlack;
    if (!hasScrolled_) return;
    const float wanted = travelFrom(touch.previous);
    // The part of the way within the limits. They are widened to the present offset, so a
    // container already beyond one does not jump back, and a drag towards the inside is followed
    // in full.
    const float free =
        std::clamp(offset() + wanted, std::min(minOffset(), offset()), std::max(maxOffset(), offset())) -
        offset();
    // With a limit of 0, an offset of -10 and a wanted 30, 10 are free and the other 20 give 7, a
    // step of 17. Without bouncing the step is 10.
    const float step = free + (wanted - free) * (bounces_ ? kOvershootGive : 0);
    dragged_ += step;
    moveContainer(offset() + step);
}

void ScrollView::onTouchEnded(const Touch&) {
    isHeld_ = false;
}

void ScrollView::onTouchCancelled(const Touch&) {
    isHeld_ = false;
    velocity_ = 0;
}

void ScrollView::update(float seconds) {
    // A tween has the container to itself. Zero time must stop here too, as the velocity is
    // divided by it.
    if (seconds <= 0 || container_->hasActions()) return;
    const auto kept = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (isHeld_) {
        // Blends the latest speed into the old one, by a weight that depends on time and not on
        // the frame rate. A finger that rests before lifting adds zeros, so the list does not fly
        // off.
        velocity_ = std::lerp(std::exchange(dragged_, 0) / seconds, velocity_, kept(kVelocityMemory));
        return;
    }
    const float beyond = overshoot();
    if (velocity_ == 0 && beyond == 0) return;
    velocity_ *= kept(beyond == 0 ? kFriction : kOvershootFriction);
    // Decay alone would never reach zero, so small remainders are cut off here and below, and the
    // list comes to rest.
    if (std::abs(velocity_) < 5) velocity_ = 0;
    const float stillBeyond = std::abs(beyond) < 0.5f ? 0 : beyond * kept(kSpringBack);
    // The overshoot shrinks towards the limit while the velocity still carries on: 20 units beyond
    // become about 16.4 after a sixtieth of a second.
    const float next = withinLimits(offset()) + stillBeyond + velocity_ * seconds;
    moveContainer(bounces_ ? next : withinLimits(next));
}

void ScrollView::drawWithChildren(Renderer& renderer, const Appearance& own) {
    renderer.drawClipped(own.toWorld(Rect{{}, size()}), [&] { Node::drawWithChildren(renderer, own); });
}

}  // namespace engine
