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
    void setTexture(TexturePtr texture) {
        texture_ = std::move(texture);
        isOwnPicture_ = false;
        isLetGo_ = false;
    }
    [[nodiscard]] const TexturePtr& texture() const { return texture_; }
    /// Shows a picture that changes often, such as a painting. The texture shown last time is filled anew
    /// where it is no asset's and has the picture's size (`Texture::refill`).
    void showPainting(const Image& painting);
    /// Lets go of the texture of the asset set last, for a sprite that will not be seen for a long while. It
    /// is read again when the sprite is next drawn. A texture set by `setTexture` is kept.
    void letGoOfPicture();

    /// A tint that the picture is multiplied by.
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

protected:
    /// Reads again the picture that was let go, and then draws the texture.
    void draw(Renderer& renderer, const Appearance& own) final;
    /// Draws the texture, stretched to the sprite's size. A kind of sprite that shows it otherwise overrides
    /// this, so that whatever it shows, a picture that was let go is read again first.
    virtual void drawTexture(Renderer& renderer, const Appearance& own);

private:
    std::string picture_;
    TexturePtr texture_;
    /// Whether the texture is the picture's own, as `setPicture` read it.
    bool isOwnPicture_ = false;
    bool isLetGo_ = false;
    Color color_;
};

/// Lets go of the pictures of every sprite in or under a node, as `Sprite::letGoOfPicture` does.
void letGoOfPictures(Node& root);

}  // namespace engine
