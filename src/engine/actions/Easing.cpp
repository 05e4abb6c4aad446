#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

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
    return 1 - std::exp2(-10 * t);
}

Easing named(std::string_view name) {
    constexpr std::pair<std::string_view, Easing> kEasings[] = {
        {"sineIn", sineIn}, {"sineOut", sineOut}, {"sineInOut", sineInOut},
        {"backIn", backIn}, {"backOut", backOut}, {"exponentialOut", exponentialOut}};
    for (const auto& [known, easing] : kEasings) {
        if (known == name) return easing;
    }
    return linear;
}

}  // namespace engine::ease
