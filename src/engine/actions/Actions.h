#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

// Times are in seconds, angles in degrees clockwise, places in the parent's space.
// An action reads its start value when it begins, and ends exactly on its target.
namespace engine {

[[nodiscard]] Action delay(float seconds);
[[nodiscard]] Action moveTo(float seconds, Vec2 position, Easing easing = ease::linear);
[[nodiscard]] Action moveBy(float seconds, Vec2 displacement, Easing easing = ease::linear);
[[nodiscard]] Action scaleTo(float seconds, float scale, Easing easing = ease::linear);
[[nodiscard]] Action scaleTo(float seconds, Vec2 scale, Easing easing = ease::linear);
/// Takes the short way round.
[[nodiscard]] Action rotateTo(float seconds, float degrees, Easing easing = ease::linear);
[[nodiscard]] Action fadeTo(float seconds, int opacity);
/// One hop that lands where it began.
[[nodiscard]] Action jump(float seconds, float height);
/// One hop that lands somewhere else. A negative height dips.
[[nodiscard]] Action jumpTo(float seconds, Vec2 position, float height);
/// Along a cardinal spline of tension 0, with the same time between any two neighbouring points.
[[nodiscard]] Action moveThrough(float seconds, std::vector<Vec2> points);

/// Shows one moment of a tween, given the fraction of its way: exactly 1 at the end.
using TweenFrame = std::function<void(float)>;
/// Any other change over time. `begin` reads the start values and returns what shows a moment.
[[nodiscard]] Action tween(float seconds, std::function<TweenFrame(Node&)> begin,
                           Easing easing = ease::linear);

[[nodiscard]] Action call(std::function<void()> callback);
/// The callback is given the node that runs the action.
[[nodiscard]] Action change(std::function<void(Node&)> callback);
[[nodiscard]] Action place(Vec2 position);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action removeSelf();

/// One after another; time that one leaves over goes to the next.
[[nodiscard]] Action sequence(std::vector<Action> actions);
/// Side by side, until the longest has ended.
[[nodiscard]] Action together(std::vector<Action> actions);
[[nodiscard]] Action repeat(int times, Action action);
[[nodiscard]] Action repeatForever(Action action);
/// Turns clockwise for ever.
[[nodiscard]] Action spin(float secondsPerTurn);

template <std::same_as<Action>... Actions>
[[nodiscard]] std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action sequence(Actions... actions) {
    return sequence(actionList(std::move(actions)...));
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action together(Actions... actions) {
    return together(actionList(std::move(actions)...));
}

/// Repeats the sequence of the actions for ever.
template <std::same_as<Action>... Actions>
[[nodiscard]] Action repeatForever(Action first, Action second, Actions... more) {
    return repeatForever(sequence(std::move(first), std::move(second), std::move(more)...));
}

}  // namespace engine
