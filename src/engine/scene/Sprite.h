#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, stretched to its size. It is anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchor(kCenter); }
    explicit Sprite(const std::string& path) : Sprite() { setPicture(path); }
    /// Takes the texture's size.
    explicit Sprite(TexturePtr texture);

    /// Shows an asset as its file has it, and takes its size.
    void setPicture(const std::string& path);
    /// The asset that was set last.
    [[nodiscard]] const std::string& picture() const { return picture_; }

    /// Shows the whole texture in the sprite's present size.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    [[nodiscard]] const TexturePtr& texture() const { return texture_; }

    /// A tint that the picture is multiplied by.
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

protected:
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    std::string picture_;
    TexturePtr texture_;
    Color color_;
};

}  // namespace engine
