/*
 * Records where the node has been as ageing marks and joins neighbouring marks into a textured
 * ribbon. `update` adds and expires the marks, oldest first, and `draw` widens them into quads
 * that fade with age.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/graphics/Renderer.h"

namespace engine {

MotionStreak::MotionStreak(Style style)
    : style_(std::move(style)), texture_(Texture::load(style_.texture, Texture::Holds::everything)) {
    enableUpdates();
}

void MotionStreak::update(float seconds) {
    for (Mark& mark : marks_) {
        mark.age += seconds;
    }
    // Marks are added in order, so the oldest is in front and the loop can stop at the first young
    // one.
    while (!marks_.empty() && marks_.front().age >= style_.fadeSeconds) {
        marks_.pop_front();
    }
    if (marks_.empty() || (position() - marks_.back().position).length() >= style_.minSegment) {
        marks_.push_back({position(), 0});
    }
}

void MotionStreak::draw(Renderer& renderer, const Appearance& own) {
    if (!texture_) return;
    // Undoing the node's own transform leaves the parent's, the space of the marks; otherwise old
    // marks would move along with the node.
    const Transform toWorld = own.toWorld * toParentTransform().inverse();
    // `side` is 0 for the ribbon's right edge and 1 for its left one.
    const auto edge = [&](size_t index, float side) {
        // The direction runs from the previous mark to the next; an end mark stands in for its
        // absent neighbour.
        const Vec2 along = marks_[std::min(index + 1, marks_.size() - 1)].position -
                           marks_[index > 0 ? index - 1 : 0].position;
        // Both neighbours coincide where the path doubles back, hence the lower bound on the
        // length.
        const Vec2 across = Vec2{-along.y, along.x} * (style_.width / std::max(along.length(), 1e-3f));
        const Mark& mark = marks_[index];
        return Vertex{toWorld(mark.position + across * (side - 0.5f)),
                      {side, 0.5f},
                      style_.color.faded(own.opacity * (1 - mark.age / style_.fadeSeconds))};
    };
    Mesh mesh;
    for (size_t index = 1; index < marks_.size(); ++index) {
        mesh.addQuad(edge(index - 1, 0), edge(index - 1, 1), edge(index, 1), edge(index, 0));
    }
    renderer.drawMesh(mesh, texture_.get());
}

}  // namespace engine
