#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// A frame around its parent, the target. It takes every touch: a drag scales and turns the target, and a tap
/// removes the frame.
class SelectFrameView : public BaseView {
protected:
    void addPicture(const std::string& picture);
    [[nodiscard]] engine::Node& target() const { return *parent(); }

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// From the target's position to a world point, in the space of the target's parent.
    [[nodiscard]] engine::Vec2 reachTo(engine::Vec2 point) const {
        return target().toParentSpace(point) - target().position();
    }

    // As they were when the touch began.
    float startScale_ = 1;
    engine::Vec2 startPoint_;
    float startAngle_ = 0;
};

class SelectOperateNoMoveView : public SelectFrameView {
protected:
    void onRun() override { addPicture("selectflag_nomove.png"); }
};

/// Also moves the target, by a drag that begins on it. A target that is dragged out of its box is thrown
/// away.
class SelectOperateView : public SelectFrameView {
public:
    /// The box, in the space of the target's parent.
    [[nodiscard]] engine::Vec2 getLeftBottom() const { return leftBottom_; }
    void setLeftBottom(engine::Vec2 corner) { leftBottom_ = corner; }
    [[nodiscard]] engine::Vec2 getRightTop() const { return rightTop_; }
    void setRightTop(engine::Vec2 corner) { rightTop_ = corner; }

protected:
    void onRun() override { addPicture("selectflag.png"); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Vec2 leftBottom_;
    engine::Vec2 rightTop_;
};

}  // namespace boutique
