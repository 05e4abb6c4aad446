/*
 * Reveals a brush picture along a finger's path by changing a cached copy of the base picture. A
 * step becomes rectangles in the sprite's own space: a circle at the new point and, for joined
 * strokes, strips from the old one. The pass for the draw type works through them, and a counter
 * decides whether the sprite receives the result.
 */
#include "framework/painting/DrawManager.h"

#include <utility>

#include "framework/painting/Pixels.h"

namespace boutique {

using namespace engine;

namespace {

/// Filling the texture is the costly part, so this many steps pass without it.
constexpr int kStepsBetweenRefreshes = 2;

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 point, const std::string& basePath,
                            const std::string& brushPath, DRAWTYPE type, int radius, bool isAuto) {
    if (!sprite) return;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(&getInitImageIcon(basePath));
    setDrawImage(&getDrawImageIcon(brushPath));

    decodeDrawImage(sprite->toLocal(std::exchange(lastPoint, point)), sprite->toLocal(point));
    switch (type) {
    case DRAWTYPE_COPY: drawCopyData(); break;
    case DRAWTYPE_COVER: drawCoverData(); break;
    case DRAWTYPE_CLEAR: drawClearData(); break;
    }
    // Rectangles belong to one step; left here, they would be painted again by the next.
    drawRects.clear();

    // The count reads 0, 1, 2 over three steps, so the third may refresh. If that one wrote
    // nothing, the count keeps growing and the next step that writes refreshes.
    const bool refreshes = getDrawLockNum() >= kStepsBetweenRefreshes && isChanged;
    setDrawLockNum(refreshes ? 0 : getDrawLockNum() + 1);
    if (refreshes) sprite->showPainting(*getInitImage());
}

void DrawManager::clearDrawImage(const std::string& path) {
    // The clean picture is read again when it is next painted on; until then it takes no memory.
    std::erase_if(initImageCache, [&](DrawImageIcon& base) {
        if (base.path != path) return false;
        // Erasing destroys the picture, so the pointer to it must not stay behind.
        if (&base.image == getInitImage()) setInitImage(nullptr);
        return true;
    });
}

void DrawManager::drawImageAll(const std::string& path, const std::string& otherPath) {
    for (DrawImageIcon& base : initImageCache) {
        if (base.path == path) base.image = Image::load(otherPath);
    }
}

void DrawManager::decodeDrawImage(Vec2 from, Vec2 to) {
    decodePointVector(to);
    if (!getIsAuto()) return;

    // A strip at every pixel along the longer axis of the step.
    const Vec2 way = to - from;
    const bool isVertical = std::abs(whole(way.x)) <= std::abs(whole(way.y));
    const float length = std::abs(isVertical ? way.y : way.x);
    decodeLineVector(from, isVertical);
    // For a way of (4, -8) the strips lie at (0.5, -1), (1, -2) and so on to (4, -8). A way
    // shorter than one pixel skips the loop, which also keeps a length of 0 out of the division.
    for (int step = 1; step <= whole(length); ++step) {
        decodeLineVector(from + Vec2{step * way.x / length, step * way.y / length}, isVertical);
    }
}

void DrawManager::decodePointVector(Vec2 point) {
    const auto radius = static_cast<float>(getRadius());
    addRect(point, {radius, radius}, true);
}

void DrawManager::decodeLineVector(Vec2 point, bool isVerticalStep) {
    const auto across = static_cast<float>(getRadius());
    // Copy strips reach 5 pixels to both sides and so overlap; for the blending types a strip is
    // one pixel thick.
    const float along = getDrawType() == DRAWTYPE_COPY ? 5 : 0;
    addRect(point, isVerticalStep ? Vec2{across, along} : Vec2{along, across}, false);
}

void DrawManager::addRect(Vec2 center, Vec2 reach, bool isCircle) {
    const Vec2 low = center - reach;
    const Vec2 high = center + reach;
    drawRects.push_back({whole(low.x), whole(high.x), whole(low.y), whole(high.y), whole(center.x),
                         whole(center.y), isCircle});
}

}  // namespace boutique
