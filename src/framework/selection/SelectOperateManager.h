#pragma once

#include "framework/selection/SelectOperateViews.h"

namespace boutique {

/// Puts a frame around an item, by which the player can adjust it. One frame is open at most.
class SelectOperateManager : public engine::Singleton<SelectOperateManager> {
public:
    /// A frame that moves, scales and turns. The corners of the box that the target may move in are given in
    /// its parent's space.
    void addSelectOperate(engine::Node& target, engine::Vec2 leftBottom, engine::Vec2 rightTop);
    /// A frame that only scales and turns.
    void addSelectOperateNoMove(engine::Node& target);
    void removeSelectOperate();
    /// Forgets the frames without removing them.
    void clearSelectOperate();

    engine::Weak<SelectOperateView> selectOperateView;
    engine::Weak<SelectOperateNoMoveView> selectOperateNoMoveView;
};

}  // namespace boutique
