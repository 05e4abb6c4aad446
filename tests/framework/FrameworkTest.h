#pragma once

#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

/// The running game with the bar shown and no scene, for views that a test makes itself.
class FrameworkTest : public GameTest {
protected:
    void SetUp() override { jumpTo(SCENE_NONE); }

    template <class T>
    static T& show() {
        return MainLayer::getInstance().emplace<T>();
    }

    static engine::Node* onEffectLayer(std::string_view name) {
        return EffectLayer::getInstance().find(name);
    }
};

/// A view that claims every touch that reaches it, where nothing modal lies over it, and counts those that
/// end.
class Backdrop : public BaseView {
public:
    int taps = 0;

private:
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override { ++taps; }
};

/// Adds a node of 100 × 100, anchored at its centre.
inline engine::Sprite& addSquare(engine::Node& parent, const std::string& name, engine::Vec2 position,
                                 int tag = 0) {
    engine::Sprite& square = parent.emplace<engine::Sprite>("hei.png");
    square.setName(name);
    square.setTag(tag);
    square.setSize({100, 100});
    square.setPosition(position);
    return square;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at (" << arg.x << ", " << arg.y << ")";
    return (arg - engine::Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

}  // namespace boutique
