#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Straight (not premultiplied) 8-bit RGBA; white unless given.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// Reads "#rrggbb"; anything else is white.
    [[nodiscard]] static Color parse(std::string_view text);
    /// The same colour with its alpha multiplied by `opacity`, from 0 to 1.
    [[nodiscard]] Color faded(float opacity) const;
    [[nodiscard]] constexpr Color premultiplied() const {
        const auto scaled = [this](int channel) {
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }
    [[nodiscard]] Color unpremultiplied() const;
};

}  // namespace engine
