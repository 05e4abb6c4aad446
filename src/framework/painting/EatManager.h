#pragma once

#include <deque>

#include "common/Design.h"

namespace boutique {

struct EatIcon {
    std::string path;
    engine::Image image;
};

/// Bites holes into pictures. The bites add up until `clearEatImage`.
class EatManager : public engine::Singleton<EatManager> {
public:
    /// The copy of a picture that is bitten; loaded at first use and then kept.
    engine::Image& getEatImageIcon(const std::string& path);
    /// Takes a bite of a random shape where the touch is, and lets the sprite show the result.
    /// Without a sprite or a picture it does nothing.
    void onEat(engine::Sprite* sprite, const std::string& path, const engine::Touch& touch, int radius);
    /// Clears one pixel of the picture that was bitten last; y runs upwards from 1.
    void onChangeRGB(int x, int y);
    /// Undoes all bites. Sprites keep what they show.
    void clearEatImage();

private:
    std::deque<EatIcon> cache_;
    engine::Image* current_ = nullptr;
};

}  // namespace boutique
