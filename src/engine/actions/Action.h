#pragma once

#include <chrono>
#include <memory>

namespace engine {

class Node;

/// Game time. Whole microseconds add up exactly, whatever the frame rate.
using Duration = std::chrono::microseconds;

[[nodiscard]] inline Duration toDuration(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

[[nodiscard]] inline float toSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

struct Playback;

/// Something that a node does over time. Actions.h makes them, and `Node::run` starts one.
class Action {
public:
    class Step {
    public:
        virtual ~Step() = default;
        /// Takes the time it needs out of `time`. True when it has ended; it is then ready to start again.
        virtual bool advance(Playback& playback, Duration& time) = 0;
    };

    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}

    bool advance(Playback& playback, Duration& time) { return step_->advance(playback, time); }

    [[nodiscard]] Action tagged(int tag) && {
        tag_ = tag;
        return std::move(*this);
    }
    [[nodiscard]] int tag() const { return tag_; }

private:
    std::unique_ptr<Step> step_;
    int tag_ = 0;
};

/// An action at work on a node.
struct Playback {
    Node& node;
    Action action;
    /// Once this is set the node may be gone, and nothing more of the action runs.
    bool stopped = false;
};

}  // namespace engine
