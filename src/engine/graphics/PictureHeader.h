#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// What a picture file says of itself, read without decoding it.
struct PictureHeader {
    /// The formats of the game's own pictures and of a promotion server's: no other decoder ever sees bytes
    /// from outside.
    enum class Format { png, jpeg };

    /// No value for any other format, which is then a damaged picture.
    [[nodiscard]] static std::optional<PictureHeader> read(std::string_view file);

    Format format;
    /// 0 when the header is damaged.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

}  // namespace engine
