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

/// Premultiplies the image's colours, and finds where it is not transparent.
std::optional<Bounds> premultiply(Image& image, bool& opaque) {
    opaque = true;
    std::optional<Bounds> bounds;
    for (int row = 0; row < image.height(); ++row) {
        // A backdrop is opaque all over, and a row of it is told in a few vector steps.
        std::uint8_t alpha = 255;
        for (int column = 0; column < image.width(); ++column) {
            alpha &= image.at(column, row).a;
        }
        if (alpha == 255) {
            if (!bounds) bounds = Bounds{0, row, 0, row};
            bounds->left = 0;
            bounds->right = image.width() - 1;
            bounds->bottom = row;
            continue;
        }
        for (int column = 0; column < image.width(); ++column) {
            Color& pixel = image.at(column, row);
            if (pixel.a != 255) {
                opaque = false;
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
    return bounds;
}

}  // namespace

/// A picture made ready for a texture: premultiplied, with where it shows.
struct Texture::Prepared {
    Image image;
    std::optional<Bounds> visible;
    bool opaque = true;

    explicit Prepared(Image picture) : image(std::move(picture)) { visible = premultiply(image, opaque); }
};

namespace {

ReadAhead<Texture::Prepared>& prefetches() {
    static ReadAhead<Texture::Prepared> prefetches;
    return prefetches;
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
    texture->isTarget_ = access == SDL_TEXTUREACCESS_TARGET;
    return texture;
}

TexturePtr Texture::from(Image image, Holds holds) {
    return from(Prepared(std::move(image)), holds);
}

TexturePtr Texture::from(Prepared prepared, Holds holds) {
    Image& image = prepared.image;
    if (image.empty()) return nullptr;
    const int width = image.width();
    const int height = image.height();
    const std::optional<Bounds>& visible = prepared.visible;
    Bounds held{0, 0, width - 1, height - 1};
    if (holds == Holds::shownPart && visible) {
        // With a transparent pixel around, the edges blend as smoothly as in the whole picture.
        const Bounds ringed{std::max(visible->left - 1, 0), std::max(visible->top - 1, 0),
                            std::min(visible->right + 1, width - 1),
                            std::min(visible->bottom + 1, height - 1)};
        const float share = static_cast<float>(ringed.area()) / static_cast<float>(held.area());
        if (share <= 1 - kLeastSavedShare) held = ringed;
    }

    TexturePtr texture =
        allocate(SDL_TEXTUREACCESS_STATIC, held.right - held.left + 1, held.bottom - held.top + 1);
    if (!texture) return nullptr;
    texture->opaque_ = prepared.opaque;
    texture->size_ = {static_cast<float>(width), static_cast<float>(height)};
    texture->held_ = Rect::between(
        {static_cast<float>(held.left) / width, static_cast<float>(height - 1 - held.bottom) / height},
        {static_cast<float>(held.right + 1) / width, static_cast<float>(height - held.top) / height});
    SDL_UpdateTexture(texture->handle_, nullptr, &image.at(held.left, held.top), image.pitch());
    return texture;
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
    return entry->second;
}

void Texture::prefetch(const std::vector<std::string>& paths) {
    // One that is cached already would never be asked for, and would wait in memory.
    std::vector<std::string> wanted;
    for (const std::string& path : paths) {
        const bool isCached = std::ranges::any_of(
            singleton<Cache>(), [&](const auto& entry) { return entry.first.first == path; });
        if (!isCached) wanted.push_back(path);
    }
    if (wanted.empty()) return;
    Image::readyDecoders();
    prefetches().start(wanted, [](const std::string& file) { return Prepared(Image::decodeFile(file)); });
}

void Texture::forget(const std::vector<std::string>& paths) {
    prefetches().forget(paths);
}

bool Texture::isPrefetched(const std::string& path) {
    return prefetches().has(path);
}

void Texture::purgeCache() {
    std::erase_if(singleton<Cache>(), [](const auto& entry) { return entry.second.use_count() <= 1; });
    prefetches().forgetAll();
}

Texture::~Texture() {
    if (isTarget_) renderer().letGo(handle_);
    SDL_DestroyTexture(handle_);
}

}  // namespace engine
