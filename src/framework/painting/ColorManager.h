#pragma once

#include "common/Design.h"

namespace boutique {

/// The place of a pixel; y runs upwards from 1.
struct DRAWCOLOR {
    int x;
    int y;
};

/// A colouring book: fills the areas between the black lines of a sprite's picture.
/// Without a picture or its sprite, a fill does nothing.
class ColorManager : public engine::Singleton<ColorManager> {
public:
    /// Starts on a fresh copy of the file. Fills add up on it until the next call.
    void addColorImage(engine::Sprite* sprite, const std::string& path);

    /// Fills the area at a point of the world.
    void drawColor(engine::Vec2 point, engine::Color color);
    /// Also fills the areas close by, so that a touch on a line colours both its sides.
    void drawCircleColor(engine::Vec2 point, engine::Color color);

    // The steps of a fill, in the picture's own space.

    /// Takes the pixel's colour as the one to replace; false on a line and outside the picture.
    bool onClickColor(int x, int y);
    /// Floods outwards from the point.
    void decodeDrawImage(engine::Vec2 point, engine::Color color);
    /// Fills one pixel, if it has the colour to replace and this fill has not been there yet.
    bool drawImage(int x, int y, engine::Color color);
    /// Makes the filled pixels fit for the next fill.
    void drawImageEnd();

private:
    void fillAround(engine::Vec2 point, std::initializer_list<engine::Vec2> probes, engine::Color color);

    engine::Image picture_;
    engine::Weak<engine::Sprite> sprite_;
    /// Always opaque.
    engine::Color target_;
};

}  // namespace boutique
