#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// What a picture file says of itself, read without decoding it.
struct PictureHeader {
    enum class Format { png, jpeg, webp, gif };

    /// No value for any other format.
    [[nodiscard]] static std::optional<PictureHeader> read(std::string_view file);

    Format format;
    /// 0 when the header is damaged.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

}  // namespace engine
