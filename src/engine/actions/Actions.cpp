/*
 * Builds actions out of a few kinds of step, which do nothing to a node until they are advanced. A
 * step takes the time it uses out of `time` and returns true once it has ended, so that whatever
 * is left can drive the next one in the same frame. `Tween` and `Instant` change the node;
 * `Sequence`, `Together` and `Repeat` only drive other actions, and look at `playback.stopped`
 * before they advance one. A step that ends puts its progress back to the start, which is what
 * lets `Repeat` run the same objects again.
 */
#include "engine/actions/Actions.h"

#include <optional>

#include "engine/scene/Node.h"

namespace engine {
namespace {

class Tween : public Action::Step {
public:
    Tween(Duration length, std::function<TweenFrame(Node&)> begin, Easing easing)
        : length_(length), begin_(std::move(begin)), easing_(easing) {}

    bool advance(Playback& playback, Duration& time) override {
        // Start values are read at the first advance, not when the action is made, so a move in a
        // sequence starts from where the one before it ended.
        if (!frame_) frame_ = begin_(playback.node);
        // With 10 ms given and 4 ms to go, it takes 4 and leaves 6 for whatever follows.
        const Duration taken = std::min(time, length_ - elapsed_);
        time -= taken;
        elapsed_ += taken;
        if (elapsed_ < length_) {
            frame_(easing_(toSeconds(elapsed_) / toSeconds(length_)));
            return false;
        }
        // The last frame bypasses the easing, so the target is met exactly. A tween of no length
        // comes straight here and never divides by its length.
        frame_(1);
        // Dropping the frame makes the next run read its start values anew; a repeated `moveBy`
        // therefore goes on from where it stands.
        frame_ = nullptr;
        elapsed_ = {};
        return true;
    }

private:
    Duration length_;
    std::function<TweenFrame(Node&)> begin_;
    Easing easing_;
    TweenFrame frame_;
    Duration elapsed_{};
};

class Instant : public Action::Step {
public:
    explicit Instant(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

    bool advance(Playback& playback, Duration&) override {
        callback_(playback.node);
        return true;
    }

private:
    std::function<void(Node&)> callback_;
};

class Sequence : public Action::Step {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    bool advance(Playback& playback, Duration& time) override {
        for (; current_ < actions_.size(); ++current_) {
            // `current_` stays on the unfinished action, and the next call resumes there. The
            // check comes before each action because the previous one may have stopped the
            // playback.
            if (playback.stopped || !actions_[current_].advance(playback, time)) return false;
        }
        current_ = 0;
        return true;
    }

private:
    std::vector<Action> actions_;
    size_t current_ = 0;
};

class Together : public Action::Step {
public:
    explicit Together(std::vector<Action> actions) : actions_(std::move(actions)), ended_(actions_.size()) {}

    bool advance(Playback& playback, Duration& time) override {
        // Each action is offered the full time, not what its neighbour left. Given 10 ms, actions
        // that need 3 and 8 leave 7 and 2; the smaller, 2, is what is left after the longest.
        const Duration given = time;
        for (size_t index = 0; index < actions_.size() && !playback.stopped; ++index) {
            // An action that has ended is ready to start again, so advancing it here would replay
            // it while the others are still at work.
            if (ended_[index]) continue;
            Duration left = given;
            ended_[index] = actions_[index].advance(playback, left);
            time = std::min(time, left);
        }
        if (std::ranges::count(ended_, false) > 0) return false;
        ended_.assign(actions_.size(), false);
        return true;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> ended_;
};

class Repeat : public Action::Step {
public:
    /// Without `times` it never ends.
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    bool advance(Playback& playback, Duration& time) override {
        // The first pass may only finish a round begun in an earlier frame, so just the later
        // passes count as fresh. An endless round of instant actions thus runs twice in a call and
        // then yields. A count of zero or less runs nothing and ends at once.
        for (bool isFreshRound = false; !times_ || done_ < *times_; isFreshRound = true) {
            const Duration before = time;
            if (playback.stopped || !action_.advance(playback, time)) return false;
            if (times_) {
                ++done_;
            } else if (isFreshRound && time == before) {
                return false;  // An endless round that takes no time would hang the frame.
            }
        }
        done_ = 0;
        return true;
    }

private:
    std::optional<int> times_;
    Action action_;
    int done_ = 0;
};

template <class Kind, class... Arguments>
Action make(Arguments&&... arguments) {
    return Action(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

// With three points, a fraction of 0.75 gives 1.5 legs: leg 1 at `t` 0.5, between the last two
// points. At fraction 1 the leg is `last` and `t` is 0, which yields the last point itself;
// clamping the index lets the end points stand in for the neighbours they lack. `points` must not
// be empty.
Vec2 splinePoint(const std::vector<Vec2>& points, float fraction) {
    const int last = static_cast<int>(points.size()) - 1;
    const int leg = static_cast<int>(fraction * last);
    const float t = fraction * last - leg;
    const auto point = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
    const Vec2 leaving = (point(1) - point(-1)) * 0.5f;
    const Vec2 arriving = (point(2) - point(0)) * 0.5f;
    return lerp(point(0), point(1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
           arriving * (t * t * (1 - t));
}

/// How far a hop has lifted its node.
Vec2 hop(float height, float t) {
    // Zero at both ends and `height` at `t` 0.5; a quarter of the way it is already at three
    // quarters of the height.
    return {0, 4 * height * t * (1 - t)};
}

}  // namespace

Action tween(float seconds, std::function<TweenFrame(Node&)> begin, Easing easing) {
    // A negative length would make the tween hand back more time than it was given, so it counts
    // as zero.
    return make<Tween>(toDuration(std::max(seconds, 0.f)), std::move(begin), easing);
}

Action delay(float seconds) {
    // The frame does nothing but must exist, because `Tween` calls it without a check.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position, Easing easing) {
    const auto begin = [position](Node& node) {
        return
            [&node, position, from = node.position()](float t) { node.setPosition(lerp(from, position, t)); };
    };
    return tween(seconds, begin, easing);
}

Action moveBy(float seconds, Vec2 displacement, Easing easing) {
    const auto begin = [displacement](Node& node) {
        return [&node, displacement, from = node.position()](float t) {
            node.setPosition(from + displacement * t);
        };
    };
    return tween(seconds, begin, easing);
}

Action scaleTo(float seconds, float scale, Easing easing) {
    return scaleTo(seconds, Vec2{scale, scale}, easing);
}

Action scaleTo(float seconds, Vec2 scale, Easing easing) {
    const auto begin = [scale](Node& node) {
        return [&node, scale, from = node.scale()](float t) { node.setScale(lerp(from, scale, t)); };
    };
    return tween(seconds, begin, easing);
}

Action rotateTo(float seconds, float degrees, Easing easing) {
    const auto begin = [degrees](Node& node) {
        // From 350 to 10 degrees the difference is -340, which becomes a turn of 20. The frames
        // count back from the target, from -10 up to exactly 10. A half turn is not over 180 and
        // keeps its sign.
        float turn = std::fmod(degrees - std::fmod(node.rotation(), 360.f), 360.f);
        if (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
        return [&node, degrees, turn](float t) { node.setRotation(degrees - turn * (1 - t)); };
    };
    return tween(seconds, begin, easing);
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) {
        // Rounds towards the start: opacity carries state, so the target must not show before the end.
        return [&node, opacity, from = node.opacity()](float t) {
            // From 0 to 255 at `t` 0.999 the cast cuts 254.7 to 254; on the way back, it leaves 1
            // rather than 0.
            node.setOpacity(from + static_cast<int>((opacity - from) * t));
        };
    });
}

Action jump(float seconds, float height) {
    return tween(seconds, [height](Node& node) {
        return [&node, height, from = node.position()](float t) { node.setPosition(from + hop(height, t)); };
    });
}

Action jumpTo(float seconds, Vec2 position, float height) {
    return tween(seconds, [position, height](Node& node) {
        return [&node, position, height, from = node.position()](float t) {
            node.setPosition(lerp(from, position, t) + hop(height, t));
        };
    });
}

Action moveThrough(float seconds, std::vector<Vec2> points) {
    // `splinePoint` needs at least one point. Without any, the action still lasts as long as
    // asked, so a sequence around it keeps its timing.
    if (points.empty()) return delay(seconds);
    return tween(seconds, [points = std::move(points)](Node& node) {
        // The node's own position plays no part: the first frame sets it on the curve, at or just
        // past the first point.
        return [&node, points](float t) { node.setPosition(splinePoint(points, t)); };
    });
}

Action change(std::function<void(Node&)> callback) {
    return make<Instant>(std::move(callback));
}

Action call(std::function<void()> callback) {
    return change([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position) {
    return change([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return change([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return change([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return change(&Node::removeFromParent);
}

Action sequence(std::vector<Action> actions) {
    return make<Sequence>(std::move(actions));
}

Action together(std::vector<Action> actions) {
    return make<Together>(std::move(actions));
}

Action repeat(int times, Action action) {
    return make<Repeat>(times, std::move(action));
}

Action repeatForever(Action action) {
    return make<Repeat>(std::nullopt, std::move(action));
}

Action spin(float secondsPerTurn) {
    // Two half turns, because `rotateTo` would find nothing to do between 0 and 360. From 0, each
    // half is exactly 180 and so stays clockwise.
    return repeatForever(rotateTo(secondsPerTurn / 2, 180), rotateTo(secondsPerTurn / 2, 360),
                         change([](Node& node) { node.setRotation(0); }));
}

}  // namespace engine
