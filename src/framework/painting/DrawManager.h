#pragma once

#include "framework/painting/DrawImageManager.h"

namespace boutique {

/// Reveal painting: under the finger, a brush picture shows through the base picture of the same size that a
/// sprite displays. What is painted stays on the base picture, across scenes, until `clearDrawImage`.
class DrawManager : public DrawCopyManager, public Singleton<DrawManager> {
public:
    /// A stroke is `onDrawBegan`, `drawImage` for every move, and `onDrawEnd`. Points are in the world.
    void onDrawBegan(Vec2 point) { lastPoint = point; }
    /// The sprite shows the result at most on every third step.
    void drawImage(Sprite* sprite, Vec2 point, const std::string& basePath, const std::string& brushPath,
                   DRAWTYPE type, int radius, bool isAuto);
    void onDrawEnd() {}

    /// Undoes all painting on a base picture. Sprites keep what they show.
    void clearDrawImage(const std::string& path);
    /// Replaces a base picture's pixels by those of another file.
    void drawImageAll(const std::string& path, const std::string& otherPath);

private:
    // These add the rectangles of one step, in the picture's own space.
    void decodeDrawImage(Vec2 from, Vec2 to);
    void decodePointVector(Vec2 point);
    void decodeLineVector(Vec2 point, bool isVerticalStep);
    void addRect(Vec2 center, Vec2 reach, bool isCircle);

    Vec2 lastPoint;
};

}  // namespace boutique
