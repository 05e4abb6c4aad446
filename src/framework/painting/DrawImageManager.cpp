/*
 * Paints a brush picture onto a base picture within the rectangles of `drawRects`. `forEachPixel`
 * does the walking and clipping for three managers, which differ in what they do to a pixel: blend
 * at a fixed share, blend more weakly away from the centre, or copy. `isChanged` tells whether the
 * last pass reached any pixel. Brushes come from a small cache that `drawImage_` may point into.
 */
#include "framework/painting/DrawImageManager.h"

namespace boutique {

using namespace engine;

namespace {

/// The make-up's five brushes with a colour each, and a workshop's lines, fit. Every colour that a player
/// tries would otherwise stay in memory, although it is read again from its file in a moment.
constexpr std::size_t kKeptBrushes = 8;

}  // namespace

// The list keeps its images in place as others come and go, so a returned reference holds until
// its own entry is dropped.
Image& DrawImageManager::lookUp(std::list<DrawImageIcon>& cache, const std::string& path) {
    const auto known = std::ranges::find(cache, path, &DrawImageIcon::path);
    if (known != cache.end()) return known->image;
    cache.push_back({path, Image::load(path)});
    return cache.back().image;
}

Image& DrawImageManager::getDrawImageIcon(const std::string& path) {
    // Finding a brush does not move it, so the order is that of loading, not of last use.
    Image& brush = lookUp(drawImageCache, path);
    // The oldest go first; the one just asked for is never among them.
    while (drawImageCache.size() > kKeptBrushes) {
        // The current brush may be the one dropped. A pass then does nothing until another is set.
        if (&drawImageCache.front().image == drawImage_) drawImage_ = nullptr;
        drawImageCache.pop_front();
    }
    return brush;
}

template <class Paint>
void DrawImageManager::forEachPixel(Paint paint) {
    isChanged = false;
    if (!initImage_ || !drawImage_) return;
    // Columns count from 0 but rows from 1 upwards, and the two pictures are aligned at their top
    // left. With a base 100 high and a brush 60 high, only rows 41 to 100 are painted.
    const int lastX = std::min(initImage_->width(), drawImage_->width()) - 1;
    const int lastY = initImage_->height();
    const int firstY = std::max(lastY - drawImage_->height(), 0) + 1;
    const auto squared = [](int value) { return static_cast<float>(value) * static_cast<float>(value); };

    for (const DrawRect& rect : drawRects) {
        for (int y = std::max(rect.minY, firstY); y <= std::min(rect.maxY, lastY); ++y) {
            for (int x = std::max(rect.minX, 0); x <= std::min(rect.maxX, lastX); ++x) {
                // The rim itself is left out: at radius 5, a pixel 3 across and 4 up gives 25 >=
                // 25 and is skipped.
                if (rect.isCircle &&
                    squared(x - rect.centerX) + squared(y - rect.centerY) >= squared(radius_))
                    continue;
                paint(rect, x, y);
                isChanged = true;
            }
        }
    }
}

// Blends alpha like the colours and drops fractions. The shares must not be negative or add up to
// more than 1, or a channel could leave the range of a byte.
void DrawImageManager::mixPixel(int x, int y, float baseShare, float brushShare) {
    Color& base = basePixel(x, y);
    const Color brush = brushPixel(x, y);
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        base.*channel = static_cast<std::uint8_t>(baseShare * base.*channel + brushShare * brush.*channel);
    }
}

void DrawClearManager::drawClearData() {
    forEachPixel([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
}

void DrawClearManager::drawClearImage(int x, int y) {
    // Repeated passes build up: after two, the brush makes up 1 - 0.6 * 0.6 = 0.64 of the pixel,
    // apart from rounding.
    mixPixel(x, y, 0.6f, 0.4f);
}

void DrawCoverManager::drawCoverData() {
    forEachPixel([this](const DrawRect& rect, int x, int y) { drawCoverImage(rect, x, y); });
}

void DrawCoverManager::drawCoverImage(const DrawRect& rect, int x, int y) {
    const auto distance = static_cast<float>(std::trunc(std::hypot(x - rect.centerX, y - rect.centerY)));
    const auto radius = static_cast<float>(getRadius());
    // Full at the centre and fading to 0 at the radius. At radius 10, a pixel 5 across and 3 up is
    // 5.83 away, cut to 5, and gets 0.5. The test also keeps a radius of 0 from being divided by.
    const float weight = distance < radius ? (radius - distance) / radius : 0;
    mixPixel(x, y, 1 - weight, weight);
}

void DrawCopyManager::drawCopyData() {
    forEachPixel([this](const DrawRect&, int x, int y) { drawCopyImage(x, y); });
}

void DrawCopyManager::drawCopyImage(int x, int y) {
    // Replaces the pixel outright, alpha included, so a second pass changes nothing more.
    basePixel(x, y) = brushPixel(x, y);
}

}  // namespace boutique
