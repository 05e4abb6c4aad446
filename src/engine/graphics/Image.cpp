/*
 * PNG and JPEG bytes become RGBA pixels here, and pixels become PNG files again. `load` and the
 * worker that `prefetch` starts both end in `decode`, which checks the header before a decoder
 * runs and answers a failure with an empty image. The results worked out ahead lie in one shared
 * store whose map has no lock, so `prefetch`, `forget`, `isPrefetched` and `load` must not run at
 * the same time on different threads.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Report.h"
#include "engine/files/Assets.h"
#include "engine/files/WholeFile.h"
#include "engine/graphics/PictureHeader.h"
#include "engine/graphics/ReadAhead.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

ReadAhead<Image>& prefetches() {
    static ReadAhead<Image> prefetches;
    return prefetches;
}

/// A few bytes can claim gigabytes of pixels, and downloaded pictures come through here.
bool hasSoundSize(const PictureHeader& header) {
    constexpr std::uint32_t kLongestSide = 8192;
    constexpr std::uint32_t kMostPixels = 4096 * 4096;
    const auto [shorter, longer] = std::minmax(header.width, header.height);
    // The longest side is tested before the product, which is then at most 8192 * 8192 and fits 32
    // bits. 8192 by 2048 just passes, 8192 by 2049 does not.
    return shorter > 0 && longer <= kLongestSide && shorter * longer <= kMostPixels;
}

SDL_Surface* decodeAs(PictureHeader::Format format, SDL_RWops* in) {
    switch (format) {
    case PictureHeader::Format::png: return IMG_LoadPNG_RW(in);
    case PictureHeader::Format::jpeg: return IMG_LoadJPG_RW(in);
    }
    return nullptr;
}

/// A surface that shares the image's pixels.
Surface surfaceOf(const Image& image) {
    // `decode` writes through this pointer, `save` only reads. Freeing the surface leaves the
    // pixels alone, so the image must outlive it.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                               image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::prefetch(const std::vector<std::string>& paths) {
    readyDecoders();
    prefetches().start(paths, decodeFile);
}

void Image::readyDecoders() {
    IMG_Init(IMG_INIT_PNG);
}

void Image::forget(const std::vector<std::string>& paths) {
    prefetches().forget(paths);
}

bool Image::isPrefetched(const std::string& path) {
    return prefetches().has(path);
}

Image Image::load(const std::string& path) {
    Image image;
    // Waits while the worker is still busy with it, and takes the result out of the store, so a
    // second `load` reads the asset again unless it is prefetched anew.
    if (auto prefetched = prefetches().take(path)) {
        image = std::move(*prefetched);
    } else if (const auto bytes = assets().read(path)) {
        image = decode(*bytes);
    } else {
        return image;
    }
    if (image.empty()) report("damaged picture " + path);
    return image;
}

Image Image::decodeFile(const std::string& file) {
    const auto bytes = engine::readFile(file);
    return bytes ? decode(*bytes) : Image();
}

Image Image::decode(std::string_view bytes) {
    const auto header = PictureHeader::read(bytes);
    if (!header || !hasSoundSize(*header)) return {};
    const Stream in(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(decodeAs(header->format, in.get()), SDL_FreeSurface);
    if (!decoded) return {};
    Image image(decoded->w, decoded->h);
    // Blending would mix the colours with the new image's transparent black: a red of 200 at alpha
    // 128 would arrive as about 100.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOf(image).get(), nullptr) != 0) return {};
    return image;
}

bool Image::save(const std::string& file) const {
    std::error_code failure;
    return save(file, failure);
}

bool Image::save(const std::string& file, std::error_code& failure) const {
    // Encoded in memory first, because SDL_image does not notice a full disk.
    std::string bytes(pixels_.size() * sizeof(Color) * 2 + 1024, '\0');
    const Stream memory(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (empty() || IMG_SavePNG_RW(surfaceOf(*this).get(), memory.get(), 0) != 0) {
        failure = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // The position after the last write is the PNG's length; the 0 passed above kept the stream
    // open for this.
    bytes.resize(static_cast<size_t>(SDL_RWtell(memory.get())));
    failure = replaceFile(file, bytes);
    return !failure;
}

// The rectangle must lie inside the picture, since `at` indexes without a check.
void Image::crop(int left, int top, int width, int height) {
    // Each row moves to an earlier place, so the rows can be moved one after the other in the same memory.
    for (int row = 0; row < height; ++row) {
        const Color* from = &at(left, top + row);
        std::copy(from, from + width, pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    pixels_.resize(static_cast<std::size_t>(width) * height);
    // `at` finds rows by `width_`, so the old width has to stand until the last row is moved.
    width_ = width;
    height_ = height;
}

Image Image::shrunkToFit(int longestSide) const {
    const int longer = std::max(width_, height_);
    if (longer <= longestSide || longestSide < 1) return *this;
    // A thin picture keeps at least one pixel: 1000 by 2 shrunk to 100 would otherwise be 0 high.
    const auto shrink = [&](int side) { return std::max(1, side * longestSide / longer); };
    Image shrunk(shrink(width_), shrink(height_));
    // Colours are weighed by their alpha, so that transparent pixels leave no dark fringe.
    struct Sum {
        std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    };
    std::vector<Sum> sums(shrunk.pixels_.size());
    for (int row = 0; row < height_; ++row) {
        // 300 by 100 shrunk to 60 gives 60 by 20, so rows 0 to 4 add to row 0 and row 7 to row 1.
        // The copy is no larger than the source, so `count` ends above 0 everywhere.
        Sum* sumRow = &sums[static_cast<size_t>(row * shrunk.height_ / height_) * shrunk.width_];
        for (int column = 0; column < width_; ++column) {
            const Color pixel = at(column, row);
            Sum& sum = sumRow[column * shrunk.width_ / width_];
            sum.r += pixel.r * pixel.a;
            sum.g += pixel.g * pixel.a;
            sum.b += pixel.b * pixel.a;
            sum.a += pixel.a;
            ++sum.count;
        }
    }
    for (size_t index = 0; index < sums.size(); ++index) {
        const Sum& sum = sums[index];
        const auto share = [&](std::uint64_t part) { return static_cast<std::uint8_t>(part / sum.a); };
        // Opaque red 255 averaged with one transparent pixel stays 255 * 255 / 255 = 255, at alpha
        // 255 / 2 = 127. Without any alpha there is nothing to divide by.
        shrunk.pixels_[index] = sum.a == 0 ? Color{0, 0, 0, 0}
                                           : Color{share(sum.r), share(sum.g), share(sum.b),
                                                   static_cast<std::uint8_t>(sum.a / sum.count)};
    }
    return shrunk;
}

}  // namespace engine
