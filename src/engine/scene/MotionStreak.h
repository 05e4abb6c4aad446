#pragma once

#include <deque>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the places that the node has been moved to.
class MotionStreak : public Node {
public:
    struct Style {
        float fadeSeconds;
        /// A shorter move leaves no mark.
        float minSegment;
        float width;
        Color color;
        std::string texture;
    };

    explicit MotionStreak(Style style);

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    struct Mark {
        Vec2 position;  ///< in the parent's space
        float age;
    };

    Style style_;
    TexturePtr texture_;
    std::deque<Mark> marks_;
};

}  // namespace engine
