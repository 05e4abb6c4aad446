/*
 * Draws nodes into a texture laid over a fixed part of the world, and reads that texture back as
 * an image.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {

namespace {

Rect toWholeUnits(const Rect& area) {
    return Rect::between({std::floor(area.left()), std::floor(area.bottom())},
                         {std::ceil(area.right()), std::ceil(area.top())});
}

}  // namespace

RenderTexture::RenderTexture(const Rect& area)
    : area_(toWholeUnits(area)), picture_(create<Sprite>(Texture::target(area_.size))) {}

void RenderTexture::capture(Node& node) {
    if (!picture_->texture()) return;
    // Shifts the world so that the area's corner lands on the texture's corner: with an origin of
    // (100, 50), the world point (110, 50) is drawn at (10, 0).
    const Transform toArea{{1, 0}, {0, 1}, area_.origin * -1};
    const Appearance parent{toArea * (node.parent() ? node.parent()->toWorldTransform() : Transform{})};
    renderer().drawInto(*picture_->texture(), [&] { node.render(renderer(), parent); });
}

Image RenderTexture::image() const {
    return picture_->texture() ? renderer().read(*picture_->texture()) : Image();
}

}  // namespace engine
