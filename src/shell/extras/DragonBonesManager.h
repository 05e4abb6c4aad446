#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// Shows a skeletal animation about its own origin.
class DragonBonesView : public BaseView {
public:
    /// Plays `name`_animation of `name`_armature so many times, or for ever when that is 0.
    /// The view stays empty when either is unknown.
    void addDragonBonesAnimate(const std::string& name, int playTimes);
};

/// Loads the game's skeletal animation, and places views of it as scene files are placed.
class DragonBonesManager : public engine::Singleton<DragonBonesManager> {
public:
    DragonBonesManager() { addInitFire(); }

    /// Loads the caterpillar, "chongzi".
    void addInitFire();
    /// Only the three alignments on the window's upright middle line move the view from (0, 0).
    [[nodiscard]] std::shared_ptr<DragonBonesView> getActionNodeFromDragonBones(const std::string& name,
                                                                                ALIGNTYPE align,
                                                                                SCALETYPE scale,
                                                                                int playTimes);
};

}  // namespace boutique
