/*
 * Clears a randomly shaped area of a cached picture around a touch and hands the changed picture
 * to the sprite.
 */
#include "framework/painting/EatManager.h"

#include <cstdlib>

#include "framework/painting/Pixels.h"

namespace boutique {

using namespace engine;

namespace {

struct Bite {
    /// From its centre to its sides, in radii.
    Vec2 reach;
    bool isRound;
};

constexpr Bite kBites[] = {{{1, 1}, true}, {{1, 1}, false}, {{2, 1}, false}, {{1, 2}, false}};

}  // namespace

Image& EatManager::getEatImageIcon(const std::string& path) {
    const auto known = std::ranges::find(cache_, path, &EatIcon::path);
    // A deque keeps its elements in place when it grows at the end, so current_ stays valid.
    return known != cache_.end() ? known->image : cache_.emplace_back(EatIcon{path, Image::load(path)}).image;
}

void EatManager::onEat(Sprite* sprite, const std::string& path, const Touch& touch, int radius) {
    current_ = &getEatImageIcon(path);
    if (!sprite || current_->empty()) return;

    const Bite bite = kBites[std::rand() % std::size(kBites)];
    const Vec2 center = sprite->toLocal(touch.location);
    // With radius 20, the {2, 1} shape reaches 40 pixels to the left and right and 20 up and down;
    // the round one skips its square's corners.
    const Vec2 low = center - bite.reach * radius;
    const Vec2 high = center + bite.reach * radius;
    for (int x = whole(low.x); x <= high.x; ++x) {
        for (int y = whole(low.y); y <= high.y; ++y) {
            if (!bite.isRound || std::hypot(x - center.x, y - center.y) < radius) onChangeRGB(x, y);
        }
    }
    sprite->showPainting(*current_);
}

void EatManager::onChangeRGB(int x, int y) {
    if (Color* pixel = current_ ? pixelAt(*current_, x, y) : nullptr) *pixel = {0, 0, 0, 0};
}

void EatManager::clearEatImage() {
    for (EatIcon& icon : cache_) {
        // The new image is assigned into the same entry, so current_ still points to it.
        icon.image = Image::load(icon.path);
    }
}

}  // namespace boutique
