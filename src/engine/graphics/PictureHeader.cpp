#include "engine/graphics/PictureHeader.h"

#include <algorithm>

namespace engine {
namespace {

using Format = PictureHeader::Format;

/// Reads numbers out of a file; beyond its end every byte is 0.
struct Bytes {
    std::string_view file;

    std::uint32_t operator[](size_t at) const { return at < file.size() ? std::uint8_t(file[at]) : 0; }
    [[nodiscard]] std::uint32_t bigEndian(size_t at, int count) const {
        return count == 0 ? 0 : bigEndian(at, count - 1) << 8 | (*this)[at + count - 1];
    }
    [[nodiscard]] std::uint32_t littleEndian(size_t at, int count) const {
        return count == 0 ? 0 : littleEndian(at + 1, count - 1) << 8 | (*this)[at];
    }
    [[nodiscard]] bool has(size_t at, std::string_view text) const {
        return file.substr(std::min(at, file.size())).starts_with(text);
    }
};

PictureHeader readPng(Bytes bytes) {
    if (!bytes.has(12, "IHDR")) return {Format::png};
    return {Format::png, bytes.bigEndian(16, 4), bytes.bigEndian(20, 4)};
}

/// The size is in the frame segment, which follows any number of others.
PictureHeader readJpeg(Bytes bytes) {
    constexpr unsigned kPadding = 0xff;
    for (size_t at = 2; bytes[at] == 0xff;) {
        const unsigned marker = bytes[at + 1];
        const bool isTable = marker == 0xc4 || marker == 0xcc || marker >= 0xdb;
        if (!isTable) {
            if (marker >> 4 != 0xc) break;
            return {Format::jpeg, bytes.bigEndian(at + 7, 2), bytes.bigEndian(at + 5, 2)};
        }
        at += marker == kPadding ? 1 : 2 + bytes.bigEndian(at + 2, 2);
    }
    return {Format::jpeg};
}

PictureHeader readWebp(Bytes bytes) {
    constexpr std::uint32_t k14Bits = 0x3fff;
    if (bytes.has(12, "VP8X"))
        return {Format::webp, bytes.littleEndian(24, 3) + 1, bytes.littleEndian(27, 3) + 1};
    if (bytes.has(12, "VP8L")) {
        const std::uint32_t both = bytes.littleEndian(21, 4);
        return {Format::webp, (both & k14Bits) + 1, (both >> 14 & k14Bits) + 1};
    }
    if (!bytes.has(12, "VP8 ")) return {Format::webp};
    return {Format::webp, bytes.littleEndian(26, 2) & k14Bits, bytes.littleEndian(28, 2) & k14Bits};
}

/// The decoder goes by the size of the first frame, which follows the palette and the extensions.
PictureHeader readGif(Bytes bytes) {
    const bool hasPalette = bytes[10] & 0x80;
    size_t at = 13 + (hasPalette ? 6 << (bytes[10] & 7) : 0);
    while (bytes[at] == '!' && bytes[at + 2] != 0) {
        for (at += 2; bytes[at] != 0;) {
            at += 1 + bytes[at];
        }
        ++at;
    }
    if (bytes[at] != ',') return {Format::gif};
    return {Format::gif, bytes.littleEndian(at + 5, 2), bytes.littleEndian(at + 7, 2)};
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view file) {
    const Bytes bytes{file};
    if (bytes.has(0, "\x89PNG")) return readPng(bytes);
    if (bytes.has(0, "\xff\xd8")) return readJpeg(bytes);
    if (bytes.has(0, "RIFF") && bytes.has(8, "WEBP")) return readWebp(bytes);
    if (bytes.has(0, "GIF8")) return readGif(bytes);
    return std::nullopt;
}

}  // namespace engine
