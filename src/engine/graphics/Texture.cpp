#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Report.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/ReadAhead.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

struct Cache : std::map<std::pair<std::string, Texture::Holds>, TexturePtr> {};

/// Only a margin this large is worth leaving out.
constexpr float kLeastSavedShare = 0.1f;

/// The columns and rows that hold the visible pixels, edges included, top row first.
struct Bounds {
    int left, top, right, bottom;

    [[nodiscard]] int area() const { return (right - left + 1) * (bottom - top + 1); }
};

/// The side of the squares in which a picture's opaque middle is looked for.
constexpr int kSolidSquare = 8;

/// What premultiplying a picture's rows finds: whether it is opaque, where it is not transparent, and each
/// square of `kSolidSquare` pixels, row by row, that is opaque all over; those that the picture's edge cuts
/// are not.
struct Coverage {
    bool opaque = true;
    std::optional<Bounds> bounds;
    std::vector<bool> solidSquares;
    int width;
    int across;

    Coverage(int width, int height) : width(width), across((width + kSolidSquare - 1) / kSolidSquare) {
        const int down = (height + kSolidSquare - 1) / kSolidSquare;
        solidSquares.assign(static_cast<std::size_t>(across) * down, true);
        if (width % kSolidSquare != 0) {
            for (int row = 0; row < height; row += kSolidSquare)
                unsolid(width - 1, row);
        }
        if (height % kSolidSquare != 0) {
            for (int column = 0; column < width; column += kSolidSquare)
                unsolid(column, height - 1);
        }
    }

    void unsolid(int column, int row) {
        solidSquares[static_cast<std::size_t>(row / kSolidSquare) * across + column / kSolidSquare] = false;
    }

    /// Premultiplies one row of the picture's colours in place, and notes what it covers.
    void premultiplyRow(Color* pixels, int row) {
        // A backdrop is opaque all over, and a row of it is told in a few vector steps.
        std::uint8_t alpha = 255;
        for (int column = 0; column < width; ++column) {
            alpha &= pixels[column].a;
        }
        if (alpha == 255) {
            if (!bounds) bounds = Bounds{0, row, 0, row};
            bounds->left = 0;
            bounds->right = width - 1;
            bounds->bottom = row;
            return;
        }
        for (int column = 0; column < width; ++column) {
            Color& pixel = pixels[column];
            if (pixel.a != 255) {
                opaque = false;
                unsolid(column, row);
                if (pixel.a == 0) {
                    pixel = {0, 0, 0, 0};  // common, and much cheaper
                    continue;
                }
                pixel = pixel.premultiplied();
            }
            if (!bounds) bounds = Bounds{column, row, column, row};
            bounds->left = std::min(bounds->left, column);
            bounds->right = std::max(bounds->right, column);
            bounds->bottom = row;
        }
    }
};

/// The largest rectangle of solid squares, in pixels; empty when there is none.
PixelBox largestSolid(const std::vector<bool>& solidSquares, int width, int height) {
    const int across = (width + kSolidSquare - 1) / kSolidSquare;
    const int down = (height + kSolidSquare - 1) / kSolidSquare;
    // Row by row, how many solid squares stand in each column down to this row, and the widest rectangle
    // that they make.
    std::vector<int> standing(static_cast<std::size_t>(across) + 1, 0);
    std::vector<std::pair<int, int>> rising;  // first column and height
    PixelBox best;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            standing[column] =
                solidSquares[static_cast<std::size_t>(row) * across + column] ? standing[column] + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= across; ++column) {
            int start = column;
            while (!rising.empty() && rising.back().second >= standing[column]) {
                const auto [first, tall] = rising.back();
                rising.pop_back();
                const PixelBox box{first * kSolidSquare, (row + 1 - tall) * kSolidSquare,
                                   column * kSolidSquare, (row + 1) * kSolidSquare};
                if (box.area() > best.area()) best = box;
                start = first;
            }
            rising.emplace_back(start, standing[column]);
        }
    }
    return best;
}

/// The largest rectangle that is opaque all over, in pixels, of a picture whose rows `coverage` has seen.
PixelBox solidPart(const Coverage& coverage, int height) {
    return coverage.opaque ? PixelBox{0, 0, coverage.width, height}
                           : largestSolid(coverage.solidSquares, coverage.width, height);
}

}  // namespace

/// A picture made ready for a texture: premultiplied, with where it shows. For a texture of the part that
/// shows, its transparent margins are cut off here, where it may be on another thread: a texture is filled
/// much faster from rows that lie end to end than from rows with gaps between them.
struct Texture::Prepared {
    /// The part of the picture that `held` says.
    Image image;
    int width;
    int height;
    Bounds held;
    bool opaque = true;
    /// The largest rectangle that is opaque all over, in pixels from the picture's top-left corner.
    PixelBox solid;

    Prepared(Image picture, Holds holds)
        : image(std::move(picture)),
          width(image.width()),
          height(image.height()),
          held{0, 0, width - 1, height - 1} {
        Coverage coverage(width, height);
        for (int row = 0; row < height; ++row) {
            coverage.premultiplyRow(&image.at(0, row), row);
        }
        opaque = coverage.opaque;
        solid = solidPart(coverage, height);
        const std::optional<Bounds>& visible = coverage.bounds;
        if (holds != Holds::shownPart || !visible) return;
        // With a transparent pixel around, the edges blend as smoothly as in the whole picture.
        const Bounds ringed{std::max(visible->left - 1, 0), std::max(visible->top - 1, 0),
                            std::min(visible->right + 1, width - 1),
                            std::min(visible->bottom + 1, height - 1)};
        const float share = static_cast<float>(ringed.area()) / static_cast<float>(held.area());
        if (share > 1 - kLeastSavedShare) return;
        held = ringed;
        image.crop(held.left, held.top, held.right - held.left + 1, held.bottom - held.top + 1);
    }

    /// Puts back the margins that were cut off, which are transparent.
    void makeWhole() {
        if (image.width() == width && image.height() == height) return;
        Image whole(width, height);
        for (int row = 0; row < image.height(); ++row) {
            std::copy_n(&image.at(0, row), image.width(), &whole.at(held.left, held.top + row));
        }
        image = std::move(whole);
        held = {0, 0, width - 1, height - 1};
    }
};

namespace {

ReadAhead<Texture::Prepared>& prefetches() {
    static ReadAhead<Texture::Prepared> prefetches;
    return prefetches;
}

/// Pictures that came from elsewhere, made ready one after the other.
ReadAhead<Texture::Prepared>& preparations() {
    static ReadAhead<Texture::Prepared> preparations;
    return preparations;
}

}  // namespace

std::uint64_t Texture::newStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

TexturePtr Texture::allocate(int access, int width, int height) {
    SDL_Texture* handle =
        SDL_CreateTexture(renderer().handle(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!handle) {
        report(std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    TexturePtr texture(new Texture(handle, {static_cast<float>(width), static_cast<float>(height)}));
    ++turnover_;
    texture->isTarget_ = access == SDL_TEXTUREACCESS_TARGET;
    return texture;
}

TexturePtr Texture::from(Image image, Holds holds) {
    return from(Prepared(std::move(image), holds), holds);
}

TexturePtr Texture::from(Prepared prepared, Holds holds) {
    if (prepared.image.empty()) return nullptr;
    if (holds == Holds::everything) prepared.makeWhole();
    const Image& image = prepared.image;
    const int width = prepared.width;
    const int height = prepared.height;
    const Bounds& held = prepared.held;

    TexturePtr texture = allocate(SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture) return nullptr;
    texture->opaque_ = prepared.opaque;
    if (!prepared.solid.empty()) {
        const PixelBox& solid = prepared.solid;
        texture->solid_ = {solid.left - held.left, solid.top - held.top, solid.right - held.left,
                           solid.bottom - held.top};
    }
    texture->size_ = {static_cast<float>(width), static_cast<float>(height)};
    texture->held_ = Rect::between(
        {static_cast<float>(held.left) / width, static_cast<float>(height - 1 - held.bottom) / height},
        {static_cast<float>(held.right + 1) / width, static_cast<float>(height - held.top) / height});
    SDL_UpdateTexture(texture->handle_, nullptr, image.pixels().data(), image.pitch());
    return texture;
}

bool Texture::refill(const Image& image) {
    const int width = image.width();
    const int height = image.height();
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const bool holdsAll = held_.origin == Vec2{} && held_.size == Size{1, 1};
    if (isCached_ || isTarget_ || !holdsAll || size_ != size) return false;
    // The rows go up in bands, through a buffer of this size, so that nothing as large as the picture is
    // allocated.
    constexpr int kBandBytes = 64 << 10;
    const int bandRows = std::max(1, kBandBytes / std::max(image.pitch(), 1));
    static std::vector<Color> band;
    band.resize(static_cast<std::size_t>(width) * bandRows);
    Coverage coverage(width, height);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        for (int row = 0; row < rows; ++row) {
            Color* const pixels = band.data() + static_cast<std::ptrdiff_t>(row) * width;
            std::copy_n(image.pixels().data() + static_cast<std::ptrdiff_t>(top + row) * width, width,
                        pixels);
            coverage.premultiplyRow(pixels, top + row);
        }
        const SDL_Rect area{0, top, width, rows};
        SDL_UpdateTexture(handle_, &area, band.data(), image.pitch());
    }
    opaque_ = coverage.opaque;
    solid_ = solidPart(coverage, height);
    halved_.reset();
    stamp_ = newStamp();
    return true;
}

TexturePtr Texture::target(Size size) {
    TexturePtr texture = blankTarget(size);
    if (texture) renderer().drawInto(*texture, [] { renderer().clear({0, 0, 0, 0}); });
    return texture;
}

TexturePtr Texture::blankTarget(Size size) {
    return allocate(SDL_TEXTUREACCESS_TARGET, std::max(static_cast<int>(size.width), 1),
                    std::max(static_cast<int>(size.height), 1));
}

TexturePtr Texture::load(const std::string& path, Holds holds) {
    const auto [entry, isNew] = singleton<Cache>().try_emplace({path, holds});
    if (!isNew) return entry->second;
    if (auto prefetched = prefetches().take(path)) {
        if (prefetched->image.empty()) report("damaged picture " + path);
        entry->second = from(std::move(*prefetched), holds);
    } else {
        entry->second = from(Image::load(path), holds);
    }
    if (entry->second) entry->second->isCached_ = true;
    return entry->second;
}

void Texture::prefetch(const std::vector<std::string>& paths) {
    // One that is cached already would never be asked for, and would wait in memory.
    std::vector<std::string> wanted;
    for (const std::string& path : paths) {
        const bool isCached = std::ranges::any_of(
            singleton<Cache>(), [&](const auto& entry) { return entry.first.first == path; });
        if (!isCached && !prefetches().has(path)) wanted.push_back(path);
    }
    if (wanted.empty()) return;
    Image::readyDecoders();
    // Most pictures are shown by sprites, which hold the part that shows.
    prefetches().start(
        wanted, [](const std::string& file) { return Prepared(Image::decodeFile(file), Holds::shownPart); });
}

void Texture::prepare(const std::string& key, std::string bytes, int longestSide,
                      std::function<void()> ready) {
    Image::readyDecoders();
    preparations().queue(
        key,
        [bytes = std::move(bytes), longestSide] {
            Image picture = Image::decode(bytes);
            if (std::max(picture.width(), picture.height()) > longestSide)
                picture = picture.shrunkToFit(longestSide);
            return Prepared(std::move(picture), Holds::everything);
        },
        std::move(ready));
}

TexturePtr Texture::takePrepared(const std::string& key) {
    auto prepared = preparations().take(key);
    return prepared ? from(std::move(*prepared), Holds::everything) : nullptr;
}

int Texture::untakenPrepared() {
    return preparations().untaken();
}

void Texture::forget(const std::vector<std::string>& paths) {
    prefetches().forget(paths);
}

bool Texture::isPrefetched(const std::string& path) {
    return prefetches().has(path);
}

bool Texture::isBeingPrefetched(const std::string& path) {
    return prefetches().isWorking(path);
}

void Texture::dropUnheld() {
    std::erase_if(singleton<Cache>(), [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void Texture::purgeCache() {
    dropUnheld();
    prefetches().forgetAll();
}

Texture::~Texture() {
    if (isTarget_) renderer().letGo(handle_);
    SDL_DestroyTexture(handle_);
    ++turnover_;
}

}  // namespace engine
