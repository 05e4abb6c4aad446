#pragma once

#include "common/Design.h"

namespace boutique {

/// Ready-made animations. (sx, sy) is always the scale that the node rests at.
class EffectManager : public engine::Singleton<EffectManager> {
public:
    // These stop whatever the node was doing.

    /// The squash and stretch of a pressed button.
    void playToFlatToInit(engine::Node& node, float sx, float sy);
    void playBySmallToBig(engine::Node& node, float sx, float sy);
    void playByBigToSmall(engine::Node& node, float sx, float sy);
    void addToBigUI(engine::Node& node);
    void removeToBigUI(engine::Node& node);

    // These add to it.

    /// Breathes for ever.
    void playScale(engine::Node& node, float sx, float sy);
    /// Rocks for ever.
    void playShake(engine::Node& node);
    /// Hops `count` times, or for ever when that is 0.
    void playJump(engine::Node& node, int count);
    /// Slides in from the nearer side, then rocks.
    void addToolEffect(engine::Node& node);
    void removeToolEffect(engine::Node& node);
    /// Stands a tick mark on the node's bottom edge.
    void addDuiGou(engine::Node& node);
    /// Makes a picture of closed eyes blink.
    void addZhaYan(engine::Node& node);
    /// Swells, then spins back to size.
    void addPinTu(engine::Node& node, float sx, float sy);

    /// Darkens the window for a change of setting: it is black from 0.5 s to 1.5 s.
    void addZhuanChang();
    /// The flash of a screenshot.
    void addPrintScreen();

    /// The movement of `playToFlatToInit`.
    [[nodiscard]] static engine::Action pressBounce(engine::Vec2 rest);
};

}  // namespace boutique
