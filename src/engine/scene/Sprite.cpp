#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/graphics/Renderer.h"

namespace engine {

Sprite::Sprite(TexturePtr texture) : Sprite() {
    if (texture) setSize(texture->size());
    texture_ = std::move(texture);
}

void Sprite::setPicture(const std::string& path) {
    picture_ = path;
    texture_ = Texture::load(path);
    isOwnPicture_ = true;
    isLetGo_ = false;
    // Without its picture a sprite keeps its size, so that it can still be touched and play goes on.
    if (texture_) setSize(texture_->size());
}

void Sprite::showPainting(const Image& painting) {
    // An asset's texture is cached, and is never filled anew, so one that is has been set as it is here.
    if (texture_ && texture_->refill(painting)) return;
    setTexture(Texture::from(painting));
}

void Sprite::letGoOfPicture() {
    if (!isOwnPicture_ || !texture_) return;
    texture_.reset();
    isLetGo_ = true;
}

void Sprite::draw(Renderer& renderer, const Appearance& own) {
    if (std::exchange(isLetGo_, false)) texture_ = Texture::load(picture_);
    drawTexture(renderer, own);
}

void Sprite::drawTexture(Renderer& renderer, const Appearance& own) {
    if (texture_) renderer.drawPicture(*texture_, own.toWorld, {{}, size()}, color_.faded(own.opacity));
}

void letGoOfPictures(Node& root) {
    if (auto* sprite = dynamic_cast<Sprite*>(&root)) sprite->letGoOfPicture();
    for (Node& child : root.children()) {
        letGoOfPictures(child);
    }
}

}  // namespace engine
