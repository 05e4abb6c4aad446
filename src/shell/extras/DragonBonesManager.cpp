/*
 * Builds views of skeletal animations and fits them to the window by scale and alignment. The
 * animation data is loaded when the manager is constructed, before a view can be asked of it.
 */
#include "shell/extras/DragonBonesManager.h"

#include "engine/skeleton/ArmatureFactory.h"

namespace boutique {

using namespace engine;

namespace {

/// Where the middle of a design at this scale lies.
Vec2 placeFor(ALIGNTYPE align, Vec2 scale) {
    const Vec2 center = windowSize().center();
    const float halfHeight = scale.y * kDesignSize.height / 2;
    switch (align) {
    case ALIGN_CENTER: return center;
    // Puts the design's lower edge on the window's: a design 1000 high at a scale of 0.5 has its
    // middle at 250.
    case ALIGN_CENTER_BOTTOM: return {center.x, halfHeight};
    case ALIGN_CENTER_TOP: return {center.x, windowSize().height - halfHeight};
    default: return {};
    }
}

}  // namespace

void DragonBonesView::addDragonBonesAnimate(const std::string& name, int playTimes) {
    const auto armature = armatureFactory().build(name + "_armature");
    // An armature whose animation does not start is not added.
    if (armature && armature->play(name + "_animation", playTimes)) add(armature);
}

void DragonBonesManager::addInitFire() {
    armatureFactory().loadArmatures("chongzi/chongzi_ske.json");
    armatureFactory().loadAtlas("chongzi/chongzi_tex.json");
}

std::shared_ptr<DragonBonesView> DragonBonesManager::getActionNodeFromDragonBones(const std::string& name,
                                                                                  ALIGNTYPE align,
                                                                                  SCALETYPE scale,
                                                                                  int playTimes) {
    auto view = create<DragonBonesView>();
    view->addDragonBonesAnimate(name, playTimes);
    ReaderManager::applyScale(*view, scale, kDesignSize);
    // Has to follow the scaling, because the top and bottom alignments are worked out from the
    // scale just applied.
    view->setPosition(placeFor(align, view->scale()));
    return view;
}

}  // namespace boutique
