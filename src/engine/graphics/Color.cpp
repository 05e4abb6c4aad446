/*
 * Converts colours between text, faded and premultiplied forms, in 8-bit channels.
 */
#include "engine/graphics/Color.h"

#include <algorithm>
#include <charconv>

namespace engine {

Color Color::parse(std::string_view text) {
    unsigned rgb = 0;
    if (text.size() != 7 || std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end())
        return {};
    // "#ff8000" gives 255, 128 and 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

Color Color::faded(float opacity) const {
    // Adding a half rounds to nearest: 255 at 0.5 gives 128.
    return {r, g, b, static_cast<std::uint8_t>(a * std::clamp(opacity, 0.f, 1.f) + 0.5f)};
}

Color Color::unpremultiplied() const {
    // Alpha 0 would divide by zero below.
    if (a == 0 || a == 255) return *this;
    const auto restored = [this](int channel) {
        // Channel 64 at alpha 128 gives 128; one above its alpha is capped at 255.
        return static_cast<std::uint8_t>(std::min((channel * 255 + a / 2) / a, 255));
    };
    return {restored(r), restored(g), restored(b), a};
}

}  // namespace engine
