#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/graphics/Color.h"

namespace engine {

/// A picture in memory, top row first. One that could not be read is empty.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads an asset, and reports one that is missing or damaged.
    [[nodiscard]] static Image load(const std::string& path);
    /// Begins to decode assets on another thread, one after the other, for the next `load` of each.
    static void prefetch(const std::vector<std::string>& paths);
    /// Lets go of those of the pictures that are decoded ahead and that no `load` has come for yet.
    static void forget(const std::vector<std::string>& paths);
    /// Whether a picture is decoded ahead, or waits for its `load`.
    [[nodiscard]] static bool isPrefetched(const std::string& path);
    /// Readies the decoders, which two threads must not do at once: for a thread that is to decode.
    static void readyDecoders();
    /// Reads and decodes a file of the file system, as `decode` does; an empty image when it cannot be read.
    [[nodiscard]] static Image decodeFile(const std::string& file);
    /// Decodes the bytes of a PNG or JPEG file. Any other format, and a picture that claims an absurd size,
    /// is refused unread.
    [[nodiscard]] static Image decode(std::string_view bytes);
    /// Writes a PNG to a path of the file system, whole or not at all (`replaceFile`); false when that
    /// failed.
    [[nodiscard]] bool save(const std::string& file) const;
    /// The same, and tells why it failed.
    [[nodiscard]] bool save(const std::string& file, std::error_code& failure) const;

    /// A copy whose longer side is at most `longestSide` pixels, each pixel the average of those that it
    /// covers. An image that fits already is copied as it is.
    [[nodiscard]] Image shrunkToFit(int longestSide) const;
    /// Keeps only a rectangle of the picture, from its top-left corner, in place.
    void crop(int left, int top, int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return pixels_.empty(); }
    [[nodiscard]] bool contains(int column, int row) const {
        return column >= 0 && column < width_ && row >= 0 && row < height_;
    }

    [[nodiscard]] Color& at(int column, int row) { return pixels_[row * width_ + column]; }
    [[nodiscard]] Color at(int column, int row) const { return pixels_[row * width_ + column]; }
    [[nodiscard]] std::span<Color> pixels() { return pixels_; }
    [[nodiscard]] std::span<const Color> pixels() const { return pixels_; }
    /// Bytes a row.
    [[nodiscard]] int pitch() const { return width_ * static_cast<int>(sizeof(Color)); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
