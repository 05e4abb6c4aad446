/*
 * Flood fills areas of one colour in a picture held in memory, then shows the result on the
 * sprite. A fill checks each probe point with `onClickColor`, which also sets `target_`, then
 * spreads with `decodeDrawImage`. `drawImageEnd` must come after the last probe and before the
 * next fill, since filled pixels carry a special alpha until then.
 */
#include "framework/painting/ColorManager.h"

#include <utility>

#include "framework/painting/Pixels.h"

namespace boutique {

using namespace engine;

namespace {

constexpr Color kLine{0, 0, 0};
constexpr std::uint8_t kOpaque = 255;
/// The alpha that marks a pixel as done, so that even a fill with the area's own colour comes to an end.
constexpr std::uint8_t kJustFilled = 254;
constexpr float kProbeReach = 10;

Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void ColorManager::addColorImage(Sprite* sprite, const std::string& path) {
    picture_ = Image::load(path);
    sprite_ = sprite;
}

void ColorManager::drawColor(Vec2 point, Color color) {
    fillAround(point, {{0, 0}}, color);
}

void ColorManager::drawCircleColor(Vec2 point, Color color) {
    fillAround(point, {{0, 0}, {-kProbeReach, 0}, {0, kProbeReach}, {kProbeReach, 0}, {0, -kProbeReach}},
               color);
}

void ColorManager::fillAround(Vec2 point, std::initializer_list<Vec2> probes, Color color) {
    if (!sprite_) return;
    bool hasFilled = false;
    for (const Vec2 offset : probes) {
        const Vec2 probe = sprite_->toLocal(point) + offset;
        // When two probes lie in one area, the second stops at once: the pixels there are marked
        // and no longer equal the opaque `target_`.
        if (!onClickColor(whole(probe.x), whole(probe.y))) continue;
        decodeDrawImage(probe, color);
        hasFilled = true;
    }
    if (!hasFilled) return;
    drawImageEnd();
    // The sprite is updated once for all probes, and not at all if each hit a line or missed the
    // picture.
    sprite_->showPainting(picture_);
}

bool ColorManager::onClickColor(int x, int y) {
    const Color* pixel = pixelAt(picture_, x, y);
    if (!pixel || withAlpha(*pixel, kOpaque) == kLine) return false;
    target_ = withAlpha(*pixel, kOpaque);
    return true;
}

void ColorManager::decodeDrawImage(Vec2 point, Color color) {
    // The flood starts at the four neighbours and comes back to the point's own pixel from one
    // that it has filled.
    std::vector<DRAWCOLOR> frontier{{whole(point.x - 1), whole(point.y)},
                                    {whole(point.x + 1), whole(point.y)},
                                    {whole(point.x), whole(point.y - 1)},
                                    {whole(point.x), whole(point.y + 1)}};
    // Spreads ring by ring with a list instead of recursion, so a large area can't exhaust the
    // stack. A pixel may be listed several times, but `drawImage` accepts it once.
    while (!frontier.empty()) {
        for (const auto [x, y] : std::exchange(frontier, {})) {
            if (!drawImage(x, y, color)) continue;
            frontier.insert(frontier.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
}

bool ColorManager::drawImage(int x, int y, Color color) {
    Color* pixel = pixelAt(picture_, x, y);
    if (!pixel || *pixel != target_) return false;
    *pixel = withAlpha(color, kJustFilled);
    return true;
}

void ColorManager::drawImageEnd() {
    for (Color& pixel : picture_.pixels()) {
        // Without this, the filled pixels would never match an opaque `target_` again, and the
        // area could not be recoloured.
        if (pixel.a == kJustFilled) pixel.a = kOpaque;
    }
}

}  // namespace boutique
