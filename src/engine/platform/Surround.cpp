#include "engine/platform/Surround.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The stage stands a little in front of the picture: a soft shadow, in stage units, falls on it.
constexpr float kShadowWidth = 12;
constexpr Color kShadow{122, 53, 82, 64};

/// A part of the window beside the stage, and the edge of the stage that it lies along.
struct Side {
    Rect box;
    Vec2 edgeStart;
    Vec2 edgeEnd;
    Vec2 out;
};

/// Fades from the shadow's colour along the edge to nothing a shadow's width further out.
void addShadow(Mesh& mesh, const Side& side) {
    const Color faded{kShadow.r, kShadow.g, kShadow.b, 0};
    const Vec2 away = side.out * kShadowWidth;
    mesh.addQuad({side.edgeStart, {}, kShadow}, {side.edgeEnd, {}, kShadow}, {side.edgeEnd + away, {}, faded},
                 {side.edgeStart + away, {}, faded});
}

}  // namespace

void drawSurround(Renderer& renderer, const Texture& picture, const Rect& window, const Rect& stage) {
    const Size size = picture.size();
    if (size.empty() || window.size.empty()) return;
    const float scale = std::max(window.size.width / size.width, window.size.height / size.height);
    const Rect covered = Rect::around(window.center(), size * scale);

    // The stage fits the window one way, so only one pair of these is ever wider than nothing.
    const Vec2 bottomLeft = stage.at({0, 0});
    const Vec2 bottomRight = stage.at({1, 0});
    const Vec2 topLeft = stage.at({0, 1});
    const Vec2 topRight = stage.at({1, 1});
    const std::array<Side, 4> sides{{
        {Rect::between(window.origin, {stage.left(), window.top()}), bottomLeft, topLeft, {-1, 0}},
        {Rect::between({stage.right(), window.bottom()}, window.at({1, 1})), bottomRight, topRight, {1, 0}},
        {Rect::between({stage.left(), window.bottom()}, bottomRight), bottomLeft, bottomRight, {0, -1}},
        {Rect::between(topLeft, {stage.right(), window.top()}), topLeft, topRight, {0, 1}},
    }};
    Mesh shadows;
    for (const Side& side : sides) {
        if (side.box.size.width <= 0 || side.box.size.height <= 0) continue;
        renderer.drawPicture(picture, {}, side.box, {}, side.box.fractionsOf(covered));
        addShadow(shadows, side);
    }
    renderer.drawMesh(shadows, nullptr);
}

}  // namespace engine
