/*
 * Runs the scene frame by frame. A frame first runs the posted tasks, then plays its time in
 * slices, advancing the actions before updating the nodes, and at last lets go of what was
 * removed. A scene that is replaced stays alive until then, so a callback may run another one
 * while the old is still being walked.
 */
#include "engine/scene/Stage.h"

#include <utility>

namespace engine {
namespace {

/// A long frame is played in slices, so that what happens on different nodes keeps its order.
constexpr Duration kLongestSlice = std::chrono::milliseconds(20);

}  // namespace

Stage::Stage() : scene_(create<Node>()) {
    scene_->enter();
}

void Stage::setSize(Size size, float topInset) {
    size_ = size;
    topInset_ = topInset;
}

void Stage::runScene(NodePtr scene) {
    scene_->leave();
    scene_->stopSubtree();
    keepUntilFrameEnds(std::exchange(scene_, std::move(scene)));
    scene_->enter();
}

void Stage::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Stage::advance(Duration elapsed) {
    if (paused_) return;
    runPostedTasks();
    playedTime_ += elapsed;
    // A frame of 50 ms is played as 20, 20 and 10. One of zero length still gets a single slice.
    do {
        const Duration slice = std::min(elapsed, kLongestSlice);
        advanceActions(slice);
        updateNodes(slice);
        elapsed -= slice;
    } while (elapsed > Duration::zero());
    std::exchange(removed_, {}).clear();
}

void Stage::runPostedTasks() {
    std::unique_lock lock(postedMutex_);
    // Taking the list out lets the tasks run without the lock, so a task may itself post. What it
    // posts waits for the next frame.
    const auto tasks = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& task : tasks) {
        task();
    }
}

void Stage::advanceActions(Duration elapsed) {
    // Actions that a callback starts are appended, and wait for the next slice.
    const size_t count = playbacks_.size();
    for (size_t index = 0; index < count; ++index) {
        // This refers to the playback itself and not to its slot, so it stays valid when a
        // callback appends and the vector grows.
        Playback& playback = *playbacks_[index];
        if (playback.stopped || !playback.node.isOnStage()) continue;
        Duration time = elapsed;
        if (playback.action.advance(playback, time)) playback.stopped = true;
    }
    std::erase_if(playbacks_, [](const auto& playback) { return playback->stopped; });
}

void Stage::collectUpdating(Node& node, std::vector<Node*>& found) {
    if (node.wantsUpdates_) found.push_back(&node);
    for (const NodePtr& child : node.children_) {
        collectUpdating(*child, found);
    }
}

void Stage::updateNodes(Duration elapsed) {
    std::vector<Node*> updating;
    collectUpdating(*scene_, updating);
    for (Node* node : updating) {
        if (node->isOnStage()) node->update(toSeconds(elapsed));
    }
}

Stage& stage() {
    return singleton<Stage>();
}

}  // namespace engine
