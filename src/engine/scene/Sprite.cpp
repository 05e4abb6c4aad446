#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Sprite::Sprite(TexturePtr texture) : Sprite() {
    if (texture) setSize(texture->size());
    texture_ = std::move(texture);
}

void Sprite::setPicture(const std::string& path) {
    picture_ = path;
    texture_ = Texture::load(path);
    // Without its picture a sprite keeps its size, so that it can still be touched and play goes on.
    if (texture_) setSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const Appearance& own) {
    if (texture_) renderer.drawPicture(*texture_, own.toWorld, {{}, size()}, color_.faded(own.opacity));
}

}  // namespace engine
