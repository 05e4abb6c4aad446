#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A node that shows what was drawn into it. Its picture is centred on its origin unless re-anchored.
class RenderTexture : public Node {
public:
    /// Transparent at first. It covers the world from (0, 0) to `size`.
    explicit RenderTexture(Size size) : RenderTexture(Rect{{}, size}) {}
    /// The same for a part of the world, whose corners are taken to whole units.
    explicit RenderTexture(const Rect& area);

    /// Draws the node and its children at once, where they stand in the world now, over what is there.
    void capture(Node& node);
    [[nodiscard]] Image image() const;
    [[nodiscard]] Sprite& picture() const { return *picture_; }
    /// The part of the world that it covers.
    [[nodiscard]] const Rect& area() const { return area_; }

protected:
    void draw(Renderer& renderer, const Appearance& own) override { picture_->render(renderer, own); }

private:
    Rect area_;
    std::shared_ptr<Sprite> picture_;
};

}  // namespace engine
