#include "framework/selection/SelectOperateViews.h"

#include "framework/selection/SelectOperateManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;
/// Window units that a tap may drift.
constexpr float kTapDrift = 30;
/// A finger this near to an axis through the target is on it, but for rounding.
constexpr float kLevel = 0.01f;

/// Degrees clockwise from the x axis, 0 to 360.
float angleOf(Vec2 reach) {
    const float counterClockwise = std::atan2(reach.y, reach.x) / kRadiansPerDegree;
    return counterClockwise > 0 ? 360 - counterClockwise : -counterClockwise;
}

/// How many times longer a reach has become, on the axis on which it grew more. An axis on which it began
/// with no length says nothing.
float growth(Vec2 from, Vec2 to) {
    std::optional<float> most;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (std::abs(from.*axis) > kLevel) most = std::max(most.value_or(0), std::abs(to.*axis / from.*axis));
    }
    return most.value_or(1);
}

}  // namespace

void SelectFrameView::addPicture(const std::string& picture) {
    Sprite& sprite = emplace<Sprite>(picture);
    setAnchor(kCenter);
    setSize(sprite.size());
    sprite.setPosition(size().center());
}

void SelectFrameView::onExit() {
    SelectOperateManager::getInstance().clearSelectOperate();
    BaseView::onExit();
}

bool SelectFrameView::onTouchBegan(const Touch& touch) {
    startPoint_ = touch.location;
    startScale_ = target().scale().x;
    startAngle_ = angleOf(reachTo(touch.location));
    return true;
}

void SelectFrameView::onTouchMoved(const Touch& touch) {
    const Vec2 reach = reachTo(touch.location);
    target().setScale(
        std::clamp(startScale_ * growth(reachTo(startPoint_), reach), kSmallestScale, kLargestScale));
    target().setRotation(angleOf(reach) - startAngle_);
}

void SelectFrameView::onTouchEnded(const Touch& touch) {
    const Vec2 drift = touch.location - startPoint_;
    if (std::abs(drift.x) <= kTapDrift && std::abs(drift.y) <= kTapDrift) removeFromParent();
}

bool SelectOperateView::onTouchBegan(const Touch& touch) {
    pickClickNode({target()}, touch);
    return SelectFrameView::onTouchBegan(touch);
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
    if (!getClickNode()) return SelectFrameView::onTouchMoved(touch);
    const Vec2 point = target().toParentSpace(touch.location);
    target().setPosition(point);
    const bool isInBox =
        leftBottom_.x < point.x && point.x < rightTop_.x && leftBottom_.y < point.y && point.y < rightTop_.y;
    if (!isInBox) target().setVisible(false);
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
    if (!target().isVisible()) return target().removeFromParent();
    SelectFrameView::onTouchEnded(touch);
}

}  // namespace boutique
