/*
 * Turns each stored line into a thin box and draws them all as one untextured mesh.
 */
#include "engine/scene/LineNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void LineNode::draw(Renderer& renderer, const Appearance& own) {
    Mesh mesh;
    for (const Line& line : lines_) {
        const Vec2 along = line.to - line.from;
        // A line without length has no direction, and the next step would divide by zero.
        if (along == Vec2{}) continue;
        // Along (3, 4) with width 2, the second axis is (-1.6, 1.2), which is 2 long.
        const Transform lineSpace{along, Vec2{-along.y, along.x} * (line.width / along.length()), line.from};
        mesh.addBox(own.toWorld * lineSpace, {{0, -0.5f}, {1, 1}}, line.color.faded(own.opacity));
    }
    renderer.drawMesh(mesh, nullptr);
}

}  // namespace engine
