#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/graphics/Renderer.h"
#include "engine/platform/Report.h"
#include "engine/platform/Singleton.h"

namespace engine {
namespace {

struct Cache : std::unordered_map<std::string, TexturePtr> {};

}  // namespace

TexturePtr Texture::allocate(int access, int width, int height) {
    SDL_Texture* handle =
        SDL_CreateTexture(renderer().handle(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!handle) {
        report(std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    return TexturePtr(new Texture(handle, {static_cast<float>(width), static_cast<float>(height)}));
}

TexturePtr Texture::from(Image image) {
    if (image.empty()) return nullptr;
    TexturePtr texture = allocate(SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture) return nullptr;
    bool opaque = true;
    for (Color& pixel : image.pixels()) {
        if (pixel.a == 255) continue;
        pixel = pixel.a == 0 ? Color{0, 0, 0, 0}
                             : pixel.premultiplied();  // the first is common, and much cheaper
        opaque = false;
    }
    texture->opaque_ = opaque;
    SDL_UpdateTexture(texture->handle_, nullptr, image.pixels().data(), image.pitch());
    return texture;
}

TexturePtr Texture::target(Size size) {
    TexturePtr texture = allocate(SDL_TEXTUREACCESS_TARGET, std::max(static_cast<int>(size.width), 1),
                                  std::max(static_cast<int>(size.height), 1));
    if (texture) renderer().drawInto(*texture, [] { renderer().clear({0, 0, 0, 0}); });
    return texture;
}

TexturePtr Texture::load(const std::string& path) {
    const auto [entry, isNew] = singleton<Cache>().try_emplace(path);
    if (isNew) entry->second = from(Image::load(path));
    return entry->second;
}

void Texture::purgeCache() {
    std::erase_if(singleton<Cache>(), [](const auto& entry) { return entry.second.use_count() <= 1; });
}

Texture::~Texture() {
    SDL_DestroyTexture(handle_);
}

}  // namespace engine
