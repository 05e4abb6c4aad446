#include "engine/scene/RenderTexture.h"

#include "engine/graphics/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : picture_(create<Sprite>(Texture::target(size))) {}

void RenderTexture::capture(Node& node) {
    if (!picture_->texture()) return;
    const Appearance parent{node.parent() ? node.parent()->toWorldTransform() : Transform{}};
    renderer().drawInto(*picture_->texture(), [&] { node.render(renderer(), parent); });
}

Image RenderTexture::image() const {
    return picture_->texture() ? renderer().read(*picture_->texture()) : Image();
}

}  // namespace engine
