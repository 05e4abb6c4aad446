/*
 * Holds the curves that shape an action's progress, and the lookup that picks one by its name in a
 * file. sineIn and backOut are other curves run backwards, 1 - f(1 - t), so a change to sineOut or
 * backIn changes them too.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/files/Formats.h"

namespace engine::ease {

float linear(float t) {
    return t;
}

float sineIn(float t) {
    return 1 - sineOut(1 - t);
}

float sineOut(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

float backIn(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float exponentialOut(float t) {
    // Starts at 0 and reaches 1 - 1/1024, about 0.999, at t = 1.
    return 1 - std::exp2(-10 * t);
}

Easing named(std::string_view name) {
    // In the order of the names that the files may give.
    constexpr Easing kByName[] = {linear, sineIn, sineOut, sineInOut, backIn, backOut, exponentialOut};
    // Catches a table of another length, but not one in another order.
    static_assert(std::size(kByName) == std::size(formats::kEasings));
    const auto found = std::ranges::find(formats::kEasings, name);
    return found == std::end(formats::kEasings) ? linear : kByName[found - std::begin(formats::kEasings)];
}

}  // namespace engine::ease
