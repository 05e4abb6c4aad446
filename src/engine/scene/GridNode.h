#pragma once

#include <optional>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node whose picture can fall apart into tiles.
class GridNode : public Node {
public:
    /// Freezes the picture, cuts the window into `tiles` × `tiles` pieces and shrinks them away, in a wave
    /// that sweeps towards the top-right corner.
    void fadeOutTiles(float seconds, int tiles);

protected:
    void drawWithChildren(Renderer& renderer, const Appearance& own) override;

private:
    int tiles_ = 1;
    std::optional<float> progress_;
    TexturePtr frozen_;
};

}  // namespace engine
