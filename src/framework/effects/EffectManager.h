#pragma once

#include "common/Design.h"

namespace boutique {

/// Ready-made animations. (sx, sy) is always the scale that the node rests at.
class EffectManager : public Singleton<EffectManager> {
public:
    // These stop whatever the node was doing.

    /// The squash and stretch of a pressed button.
    void playToFlatToInit(Node& node, float sx, float sy);
    void playBySmallToBig(Node& node, float sx, float sy);
    void playByBigToSmall(Node& node, float sx, float sy);
    void addToBigUI(Node& node);
    void removeToBigUI(Node& node);

    // These add to it.

    /// Breathes for ever.
    void playScale(Node& node, float sx, float sy);
    /// Rocks for ever.
    void playShake(Node& node);
    /// Hops `count` times, or for ever when that is 0.
    void playJump(Node& node, int count);
    /// Slides in from the nearer side, then rocks.
    void addToolEffect(Node& node);
    void removeToolEffect(Node& node);
    /// Stands a tick mark on the node's bottom edge.
    void addDuiGou(Node& node);
    /// Makes a picture of closed eyes blink.
    void addZhaYan(Node& node);
    /// Swells, then spins back to size.
    void addPinTu(Node& node, float sx, float sy);

    /// Darkens the window for a change of setting: it is black from 0.5 s to 1.5 s.
    void addZhuanChang();
    /// The flash of a screenshot.
    void addPrintScreen();

    /// The movement of `playToFlatToInit`.
    [[nodiscard]] static Action pressBounce(Vec2 rest);
};

}  // namespace boutique
