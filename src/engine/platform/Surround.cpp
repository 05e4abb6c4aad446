/*
 * Fills the window around the stage with a striped, shaded wall and a shadow along the stage's
 * edges. draw() has build() work out both meshes when either box has changed, and otherwise
 * submits them as they are. build() cuts the free space into up to four sides and those into
 * stripes, and wallAt() gives the colour at each corner, between which the renderer interpolates.
 */
#include "engine/platform/Surround.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A share of 0 gives the first colour and 1 the second; 200 to 100 at 0.25 gives 175. The share
// must stay within 0 and 1, or a channel could leave its byte.
Color mixed(Color from, Color to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color opaque(Color color) {
    return {color.r, color.g, color.b, 255};
}

/// A part of the window beside the stage, the edge of the stage that it lies along, and the way out.
struct Side {
    Rect box;
    Vec2 edgeStart;
    Vec2 edgeEnd;
    Vec2 out;
};

void addQuad(Mesh& mesh, std::array<Vec2, 4> corners, const auto& colourAt) {
    const auto vertex = [&](Vec2 corner) { return Vertex{corner, {}, colourAt(corner)}; };
    mesh.addQuad(vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3]));
}

void submit(SDL_Renderer* renderer, const Mesh& mesh, SDL_BlendMode blend) {
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (const Vertex& vertex : mesh.vertices()) {
        const Color& color = vertex.color;
        vertices.push_back(
            {{vertex.position.x, vertex.position.y}, {color.r, color.g, color.b, color.a}, {}});
    }
    // There is nothing to draw when the stage fills the window.
    if (vertices.empty()) return;
    // Geometry without a texture takes the renderer's own blend mode, so it is set before each
    // call.
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

void Surround::draw(Renderer& renderer, const Rect& window, const Rect& stage, float pixelsPerUnit) {
    const bool isNewSize = window.origin != window_.origin || window.size != window_.size ||
                           stage.origin != stage_.origin || stage.size != stage_.size;
    if (isNewSize) build(window, stage, pixelsPerUnit);
    // The wall overwrites what is there, so the shadow has to come after it.
    submit(renderer.handle(), wall_, SDL_BLENDMODE_NONE);
    submit(renderer.handle(), shadow_, SDL_BLENDMODE_BLEND);
}

Color Surround::wallAt(Vec2 pixel, bool isStripe) const {
    // With y running down, bottom() is the smaller y and so the upper edge on the screen: the
    // share is 0 there, which gives look_.top.
    Color wall = mixed(look_.top, look_.bottom, (pixel.y - window_.bottom()) / window_.size.height);
    if (isStripe) wall = mixed(wall, opaque(look_.stripe), look_.stripe.a / 255.f);
    const float away = std::max({stage_.left() - pixel.x, pixel.x - stage_.right(), stage_.bottom() - pixel.y,
                                 pixel.y - stage_.top(), 0.f});
    // With a stage 400 pixels wide, a point 100 pixels away gets a quarter of the far colour's
    // alpha; from 400 pixels on it gets all of it.
    const float far = std::min(away / stage_.size.width, 1.f) * look_.far.a / 255.f;
    return opaque(mixed(wall, opaque(look_.far), far));
}

void Surround::build(const Rect& window, const Rect& stage, float pixelsPerUnit) {
    // Both are set before the stripes are made, because wallAt() reads them.
    window_ = window;
    stage_ = stage;
    wall_.clear();
    shadow_.clear();
    const Vec2 topLeft = stage.at({0, 0});  // y runs down in pixels
    const Vec2 topRight = stage.at({1, 0});
    const Vec2 bottomLeft = stage.at({0, 1});
    const Vec2 bottomRight = stage.at({1, 1});
    // The left and right sides take the window's full height and the other two only the stage's
    // width, so no two overlap at the corners.
    const std::array<Side, 4> sides{{
        {Rect::between(window.origin, {stage.left(), window.top()}), topLeft, bottomLeft, {-1, 0}},
        {Rect::between({stage.right(), window.bottom()}, window.at({1, 1})), topRight, bottomRight, {1, 0}},
        {Rect::between({stage.left(), window.bottom()}, topRight), topLeft, topRight, {0, -1}},
        {Rect::between(bottomLeft, {stage.right(), window.top()}), bottomLeft, bottomRight, {0, 1}},
    }};
    // Stripes stand on the stage's left edge, as if the wall went on behind it.
    const float stripe = std::max(look_.stripeWidth * pixelsPerUnit, 1.f);
    const Color shadow = look_.shadow;
    // The same colour at no alpha, so that the shadow fades without changing its tint.
    const Color faded{shadow.r, shadow.g, shadow.b, 0};
    for (const Side& side : sides) {
        const Rect& box = side.box;
        if (box.size.width < 1 || box.size.height < 1) continue;
        // Rounded down, also below zero: with the stage at 100, the box at 0 and stripes of 36,
        // -2.78 becomes -3. That column runs from -8 to 28 and is cut to start at 0; from -2 the
        // first 28 pixels would stay bare.
        const auto first = static_cast<long>(std::floor((box.left() - stage.left()) / stripe));
        for (long column = first; stage.left() + column * stripe < box.right(); ++column) {
            const float left = std::max(stage.left() + column * stripe, box.left());
            const float right = std::min(stage.left() + (column + 1) * stripe, box.right());
            // Compared with 0, as an odd column left of the stage gives -1.
            const bool isStripe = column % 2 != 0;
            addQuad(wall_,
                    {Vec2{left, box.bottom()}, {right, box.bottom()}, {right, box.top()}, {left, box.top()}},
                    [&](Vec2 corner) { return wallAt(corner, isStripe); });
        }
        const Vec2 away = side.out * (look_.shadowWidth * pixelsPerUnit);
        shadow_.addQuad({side.edgeStart, {}, shadow}, {side.edgeEnd, {}, shadow},
                        {side.edgeEnd + away, {}, faded}, {side.edgeStart + away, {}, faded});
    }
}

}  // namespace engine
