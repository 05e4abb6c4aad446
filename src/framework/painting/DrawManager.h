#pragma once

#include "framework/painting/DrawImageManager.h"

namespace boutique {

/// Reveal painting: under the finger, a brush picture shows through the base picture of the same size that a
/// sprite displays. What is painted stays on the base picture, across scenes, until `clearDrawImage`.
class DrawManager : public DrawCopyManager, public engine::Singleton<DrawManager> {
public:
    /// A stroke is `onDrawBegan`, `drawImage` for every move, and `onDrawEnd`. Points are in the world.
    void onDrawBegan(engine::Vec2 point) { lastPoint = point; }
    /// The sprite shows the result at most on every third step.
    void drawImage(engine::Sprite* sprite, engine::Vec2 point, const std::string& basePath,
                   const std::string& brushPath, DRAWTYPE type, int radius, bool isAuto);
    void onDrawEnd() {}

    /// Undoes all painting on a base picture. Sprites keep what they show.
    void clearDrawImage(const std::string& path);
    /// Replaces a base picture's pixels by those of another file.
    void drawImageAll(const std::string& path, const std::string& otherPath);

private:
    // These add the rectangles of one step, in the picture's own space.
    void decodeDrawImage(engine::Vec2 from, engine::Vec2 to);
    void decodePointVector(engine::Vec2 point);
    void decodeLineVector(engine::Vec2 point, bool isVerticalStep);
    void addRect(engine::Vec2 center, engine::Vec2 reach, bool isCircle);

    engine::Vec2 lastPoint;
};

}  // namespace boutique
