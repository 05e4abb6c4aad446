#pragma once

#include "common/Design.h"
#include "engine/scene/LineNode.h"

namespace boutique {

/// Each channel runs from 0 to 1.
struct LineColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

/// Free-hand lines. Points are in the space of the node that is drawn on.
class DrawLineManager : public engine::Singleton<DrawLineManager> {
public:
    /// Lays an empty drawing on the node; lines go there from now on.
    void addDraw(engine::Node& parent);
    void removeDraw();

    void onDrawBegin(engine::Vec2 point) { lastPoint_ = point; }
    /// Draws on from the last point; without a drawing it does nothing.
    void onDrawMove(engine::Vec2 point, int width, LineColor color);

private:
    engine::Vec2 lastPoint_;
    engine::Weak<engine::LineNode> drawing_;
};

}  // namespace boutique
