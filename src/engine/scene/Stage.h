#pragma once

#include <mutex>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// The running scene and its time. Whoever calls `advance` is the clock.
class Stage {
public:
    Stage();

    /// The window, in world units.
    [[nodiscard]] Size size() const { return size_; }
    /// The part of the window that no notch hides.
    [[nodiscard]] Rect safeArea() const { return {{}, {size_.width, size_.height - topInset_}}; }
    void setSize(Size size, float topInset = 0);

    /// The root of everything on stage; an empty node until a scene is run.
    [[nodiscard]] Node& scene() const { return *scene_; }
    void runScene(NodePtr scene);

    [[nodiscard]] Input& input() { return input_; }

    /// One frame: runs the posted tasks, moves time on, and destroys the nodes that were removed.
    void advance(Duration elapsed);
    /// Has `task` run on the engine's thread before the next frame. Any thread may call this.
    void post(std::function<void()> task);

    /// How long the stage has played: the sum of its frames, without the time it was paused.
    [[nodiscard]] Duration playedTime() const { return playedTime_; }

    [[nodiscard]] Duration frameInterval() const { return frameInterval_; }
    void setFrameInterval(Duration interval) { frameInterval_ = interval; }
    /// While the stage is paused, `advance` does nothing.
    [[nodiscard]] bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    /// Asks the host to quit.
    void end() { ended_ = true; }
    [[nodiscard]] bool hasEnded() const { return ended_; }

private:
    friend class Node;

    void play(std::shared_ptr<Playback> playback) { playbacks_.push_back(std::move(playback)); }
    void keepUntilFrameEnds(NodePtr node) { removed_.push_back(std::move(node)); }

    void runPostedTasks();
    void advanceActions(Duration elapsed);
    void updateNodes(Duration elapsed);
    static void collectUpdating(Node& node, std::vector<Node*>& found);

    Size size_;
    float topInset_ = 0;
    NodePtr scene_;
    Input input_;
    /// In the order they were started, which is the order they advance in.
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::vector<NodePtr> removed_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    Duration frameInterval_ = toDuration(1.0 / 60);
    Duration playedTime_{};
    bool paused_ = false;
    bool ended_ = false;
};

[[nodiscard]] Stage& stage();

/// A node as large as the window.
class Layer : public Node {
public:
    Layer() { setSize(stage().size()); }
};

}  // namespace engine
