#pragma once

#include "framework/selection/SelectOperateViews.h"

namespace boutique {

/// Puts a frame around an item, by which the player can adjust it. One frame is open at most.
class SelectOperateManager : public Singleton<SelectOperateManager> {
public:
    /// A frame that moves, scales and turns. The corners of the box that the target may move in are given in
    /// its parent's space.
    void addSelectOperate(Node& target, Vec2 leftBottom, Vec2 rightTop);
    /// A frame that only scales and turns.
    void addSelectOperateNoMove(Node& target);
    void removeSelectOperate();
    /// Forgets the frames without removing them.
    void clearSelectOperate();

    Weak<SelectOperateView> selectOperateView;
    Weak<SelectOperateNoMoveView> selectOperateNoMoveView;
};

}  // namespace boutique
