#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that keeps and shows straight lines.
class LineNode : public Node {
public:
    explicit LineNode(float lineWidth) : lineWidth_(lineWidth) {}

    /// For the lines drawn from now on.
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color color) { lines_.push_back({from, to, lineWidth_, color}); }
    void clear() { lines_.clear(); }

protected:
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    float lineWidth_;
    std::vector<Line> lines_;
};

}  // namespace engine
