/*
 * A picture's first bytes choose between the PNG and the JPEG reader, which pick the size out of
 * fixed fields. Both read through `Bytes`, so a file that is cut short yields zeros instead of a
 * read past its end.
 */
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
    [[nodiscard]] bool has(size_t at, std::string_view text) const {
        // `substr` throws for a start beyond the end, hence the `min`.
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
        // 0xc4 and 0xcc lie among the frame markers but hold tables, so they are skipped like
        // those from 0xdb up.
        const bool isTable = marker == 0xc4 || marker == 0xcc || marker >= 0xdb;
        if (!isTable) {
            if (marker >> 4 != 0xc) break;
            return {Format::jpeg, bytes.bigEndian(at + 7, 2), bytes.bigEndian(at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20.
        at += marker == kPadding ? 1 : 2 + bytes.bigEndian(at + 2, 2);
    }
    return {Format::jpeg};
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view file) {
    const Bytes bytes{file};
    if (bytes.has(0, "\x89PNG")) return readPng(bytes);
    if (bytes.has(0, "\xff\xd8")) return readJpeg(bytes);
    return std::nullopt;
}

}  // namespace engine
