#include "framework/selection/SelectOperateManager.h"

namespace boutique {

using namespace engine;

namespace {

/// How much wider a frame is than its target's longer side.
constexpr float kFrameMargin = 10;

template <class Frame>
Frame* addFrame(Node& target) {
    Frame& frame = target.emplace<Frame>();
    const Size size = target.size();
    frame.setPosition(size.center());
    if (!frame.size().empty()) {
        frame.setScale((std::max(size.width, size.height) + kFrameMargin) / frame.size().width);
    }
    return &frame;
}

}  // namespace

void SelectOperateManager::addSelectOperate(Node& target, Vec2 leftBottom, Vec2 rightTop) {
    removeSelectOperate();
    selectOperateView = addFrame<SelectOperateView>(target);
    selectOperateView->setLeftBottom(leftBottom);
    selectOperateView->setRightTop(rightTop);
}

void SelectOperateManager::addSelectOperateNoMove(Node& target) {
    removeSelectOperate();
    selectOperateNoMoveView = addFrame<SelectOperateNoMoveView>(target);
}

void SelectOperateManager::removeSelectOperate() {
    if (selectOperateView) selectOperateView->removeFromParent();
    if (selectOperateNoMoveView) selectOperateNoMoveView->removeFromParent();
    // A frame that never came on stage has no exit in which to do this.
    clearSelectOperate();
}

void SelectOperateManager::clearSelectOperate() {
    selectOperateView = nullptr;
    selectOperateNoMoveView = nullptr;
}

}  // namespace boutique
