#pragma once

#include <string_view>

namespace engine {

/// Turns the fraction of an action's time that has passed into the fraction of its way.
using Easing = float (*)(float);

namespace ease {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
/// Draws back before it sets off.
float backIn(float t);
/// Overshoots, then settles.
float backOut(float t);
float exponentialOut(float t);

/// The easing of that name; linear for an unknown one.
[[nodiscard]] Easing named(std::string_view name);

}  // namespace ease
}  // namespace engine
