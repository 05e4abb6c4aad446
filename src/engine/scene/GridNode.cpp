/*
 * Draws the subtree as usual until a fade begins, then draws it once into a stage-sized texture
 * and from there on shows only shrinking tiles of that picture. The tween started by
 * `fadeOutTiles` writes `progress_`, and each draw derives every tile's size from it.
 */
#include "engine/scene/GridNode.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// The share of the whole fade that one tile takes to vanish.
constexpr float kTileTime = 0.35f;

}  // namespace

void GridNode::fadeOutTiles(float seconds, int tiles) {
    tiles_ = tiles;
    run(tween(seconds, [this](Node&) { return [this](float t) { progress_ = t; }; }));
}

void GridNode::drawWithChildren(Renderer& renderer, const Appearance& own) {
    if (progress_ && !frozen_) {
        frozen_ = Texture::target(stage().size());
        if (frozen_) renderer.drawInto(*frozen_, [&] { Node::drawWithChildren(renderer, own); });
    }
    if (!frozen_) return Node::drawWithChildren(renderer, own);

    const Size window = frozen_->size();
    // Scales the unit square to the stage, so tiles are given in fractions of it. Position and
    // opacity from `own` are already in the frozen picture.
    const Transform toWorld = Transform::of({}, 0, {window.width, window.height});
    const float side = 1.f / tiles_;
    Mesh mesh;
    for (int row = 0; row < tiles_; ++row) {
        for (int column = 0; column < tiles_; ++column) {
            // Starts are spread so that the last tile ends exactly at 1: with 4 tiles a side, row
            // + column runs from 0 to 6 and the starts from 0 to 0.65. The `max` avoids dividing
            // by zero for a single tile.
            const float start = (1 - kTileTime) * (row + column) / std::max(2 * tiles_ - 2, 1);
            const float left = 1 - ease::sineIn(std::clamp((*progress_ - start) / kTileTime, 0.f, 1.f));
            const Rect tile = Rect::around(Vec2{column + 0.5f, row + 0.5f} * side, Size{side, side} * left);
            if (left > 0) mesh.addBox(toWorld, tile, {}, tile);
        }
    }
    renderer.drawMesh(mesh, frozen_.get());
}

}  // namespace engine
