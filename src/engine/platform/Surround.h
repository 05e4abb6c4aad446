#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// How the parts of the window beside the stage look: a wall of soft upright stripes behind the stage.
struct SurroundLook {
    Color top;                 ///< the wall at the window's top edge
    Color bottom;              ///< and at its bottom edge
    Color stripe;              ///< laid over every other stripe, as much as its alpha says
    Color far;                 ///< laid over the wall a stage's width from the stage, and beyond
    float stripeWidth = 36;    ///< in stage units
    float shadowWidth = 12;    ///< of the soft shadow that the stage casts on the wall, in stage units
    Color shadow{0, 0, 0, 0};  ///< at the stage's edge
};

/// Draws the wall where the stage leaves the window free, in place of black bars. The triangles are worked
/// out once for each size of the window; a frame draws them untextured and unblended, and only the thin
/// shadow blends, so the wall costs about as much as filling the bars with one colour.
class Surround {
public:
    explicit Surround(const SurroundLook& look) : look_(look) {}

    /// Both boxes are in the window's pixels, y down; nothing is drawn where they are the same.
    void draw(Renderer& renderer, const Rect& window, const Rect& stage, float pixelsPerUnit);

private:
    void build(const Rect& window, const Rect& stage, float pixelsPerUnit);
    [[nodiscard]] Color wallAt(Vec2 pixel, bool isStripe) const;

    SurroundLook look_;
    Rect window_;
    Rect stage_;
    Mesh wall_;
    Mesh shadow_;
};

}  // namespace engine
