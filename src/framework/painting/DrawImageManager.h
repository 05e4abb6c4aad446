#pragma once

#include <list>

#include "common/Design.h"

// Painting counts rows upwards: (x, y) is column x of row `height - y` from the top, so y runs from 1 to the
// height.
namespace boutique {

/// How a brush picture's pixels enter the base picture.
enum DRAWTYPE : int {
    DRAWTYPE_COPY,   ///< they replace it
    DRAWTYPE_COVER,  ///< fully at the centre, fading out to the radius
    DRAWTYPE_CLEAR,  ///< two fifths of the way
};

/// A dab or a strip of a stroke. The bounds are inclusive.
struct DrawRect {
    int minX;
    int maxX;
    int minY;
    int maxY;
    int centerX;
    int centerY;
    /// Only pixels strictly within the radius of the centre count.
    bool isCircle;
};

struct DrawImageIcon {
    std::string path;
    engine::Image image;
};

/// The pictures of the reveal painting, and the settings of the current step.
class DrawImageManager {
public:
    /// The copy of a base picture that is painted on; loaded at first use and then kept until it is cleaned.
    engine::Image& getInitImageIcon(const std::string& path) { return lookUp(initImageCache, path); }
    /// A brush picture; loaded at first use and never changed. Only the latest few are kept.
    engine::Image& getDrawImageIcon(const std::string& path);

    [[nodiscard]] engine::Image* getInitImage() const { return initImage_; }
    void setInitImage(engine::Image* base) { initImage_ = base; }
    [[nodiscard]] const engine::Image* getDrawImage() const { return drawImage_; }
    void setDrawImage(const engine::Image* brush) { drawImage_ = brush; }
    /// Whether strips join the finger's last point to the new one.
    [[nodiscard]] bool getIsAuto() const { return isAuto_; }
    void setIsAuto(bool joined) { isAuto_ = joined; }
    [[nodiscard]] int getRadius() const { return radius_; }
    void setRadius(int pixels) { radius_ = pixels; }
    [[nodiscard]] DRAWTYPE getDrawType() const { return drawType_; }
    void setDrawType(DRAWTYPE type) { drawType_ = type; }
    /// Steps since the sprite was last given the painting.
    [[nodiscard]] int getDrawLockNum() const { return drawLockNum_; }
    void setDrawLockNum(int steps) { drawLockNum_ = steps; }

protected:
    /// Calls `paint(rectangle, x, y)` for each pixel of `drawRects` that both pictures have.
    template <class Paint>
    void forEachPixel(Paint paint);
    [[nodiscard]] engine::Color& basePixel(int x, int y) const {
        return initImage_->at(x, initImage_->height() - y);
    }
    [[nodiscard]] engine::Color brushPixel(int x, int y) const {
        return drawImage_->at(x, initImage_->height() - y);
    }
    void mixPixel(int x, int y, float baseShare, float brushShare);

    std::vector<DrawRect> drawRects;
    // In lists, so that a picture stays where it is while others come and go.
    std::list<DrawImageIcon> initImageCache;
    std::list<DrawImageIcon> drawImageCache;
    /// Whether the last pass wrote a pixel.
    bool isChanged = false;

private:
    static engine::Image& lookUp(std::list<DrawImageIcon>& cache, const std::string& path);

    engine::Image* initImage_ = nullptr;
    const engine::Image* drawImage_ = nullptr;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAWTYPE_COPY;
    int drawLockNum_ = 0;
};

// Each of these adds one DRAWTYPE: its pass over the step's rectangles, and what it does to a pixel.

class DrawClearManager : public DrawImageManager {
public:
    void drawClearData();
    void drawClearImage(int x, int y);
};

class DrawCoverManager : public DrawClearManager {
public:
    void drawCoverData();
    void drawCoverImage(const DrawRect& rect, int x, int y);
};

class DrawCopyManager : public DrawCoverManager {
public:
    void drawCopyData();
    void drawCopyImage(int x, int y);
};

}  // namespace boutique
