/*
 * Lets a sample be dragged from a side panel onto the cloth of the workshop behind it. The choice
 * is applied through `choose` as soon as the dragged copy reaches the cloth, not on release.
 * Letting go of a landed sample slides the panel out, moves the workshop to the recipe's next step
 * and removes the picker.
 */
#include "workshops/BenchPicker.h"

#include <utility>

#include "common/DataManager.h"
#include "engine/graphics/Texture.h"
#include "framework/effects/HeadManager.h"
#include "framework/effects/ParManager.h"
#include "framework/views/StepView.h"
#include "shell/ScreenManager.h"
#include "workshops/Dragging.h"

namespace boutique {

using namespace engine;

namespace {

constexpr Vec2 kParked{400, 0};
constexpr float kSlideSeconds = 0.5f;

struct Fabrics {
    PickerRecipe picker;
    const char* clothPictures;
};

Fabrics fabricsOfScene() {
    switch (ScreenManager::getInstance().currentScene) {
    case SCENE_TIANMEI: return {{"t_csb/1_bu.csb", "bu", STEP_TIANMEI_BI_DRAW}, "t_1tianmei/zhizuo/t_bu_"};
    case SCENE_GETE: return {{"t_csb/2_bu.csb", "bu", STEP_GETE_BI_DRAW}, "t_2gete/zhizuo/t_bu_"};
    case SCENE_GUDIAN: return {{"t_csb/3_bu.csb", "bu", STEP_GUDIAN_BI_DRAW}, "t_3gudian/zhizuo/t_bu_"};
    default: return {{nullptr, "bu", STEP_NONE}, nullptr};
    }
}

/// The picture that the fabric gives the cloth; empty outside a workshop.
std::string clothPicture(int fabric) {
    // The scene is read anew on each call, whereas the recipe is fixed when the picker is
    // constructed.
    const char* pictures = fabricsOfScene().clothPictures;
    return pictures ? numberedPicture(pictures, fabric) : std::string();
}

StepView& workshopOf(const Node& picker) {
    // The picker must be a direct child of a StepView; with another kind of parent the cast
    // throws.
    return dynamic_cast<StepView&>(*picker.parent());
}

}  // namespace

void BenchPicker::onRun() {
    // A workshop plays on for a moment after the scene has changed; its picker then stays empty.
    if (!recipe_.sceneFile) return;
    loadUI(recipe_.sceneFile, ALIGN_RIGHT_CENTER, SCALE_SMALL);
    setPosition(kParked);
    run(moveTo(kSlideSeconds, {}));
}

Sprite& BenchPicker::cloth() const {
    return workshopOf(*this).ui().child("zhizuo").sprite(recipe_.cloth);
}

bool BenchPicker::onTouchBegan(const Touch& touch) {
    // Without a scene file nothing was loaded, so this test has to come before `ui()` is used.
    return getUINode() && drag::pickUpAny(*this, ui().child("tool").children(), touch);
}

void BenchPicker::onTouchMoved(const Touch& touch) {
    if (!isDragShown()) return;
    onDropMove(touch);
    if (!getIsClickNode(cloth(), pointOnDragCopy(touch, drag::kMiddle))) return;
    // With the copy hidden, further movement ends at the first test, and the sample is chosen
    // once.
    getDropingView()->setVisible(false);
    choose(getDropNode()->tag());
}

void BenchPicker::onTouchEnded(const Touch& touch) {
    if (drag::hasLanded(*this)) {
        clearEvent(true);
        // Removal comes last, because the sequence runs on the picker itself.
        run(sequence(moveTo(kSlideSeconds, kParked), workshopOf(*this).goToStep(recipe_.next), removeSelf()));
    }
    onDropEnd(touch);
}

CaoZuoBuView::CaoZuoBuView() : BenchPicker(fabricsOfScene().picker) {}

bool CaoZuoBuView::onTouchBegan(const Touch& touch) {
    if (!BenchPicker::onTouchBegan(touch)) return false;
    HeadManager::getInstance().addGuideHead(cloth(), HEADPOSITION_LEFTBOTTOM);
    // The cloth is read on another thread while the sample travels to it, where it is shown at once.
    readingAhead_ = clothPicture(getDropNode()->tag());
    if (!readingAhead_.empty()) Texture::prefetch({readingAhead_});
    return true;
}

void CaoZuoBuView::onTouchEnded(const Touch& touch) {
    // A landed sample has had its picture set during the movement, before this release. The
    // exchange leaves the field empty for the next touch.
    HeadManager::getInstance().removeGuideHead();
    // That of a sample put back is not wanted.
    Texture::forget({std::exchange(readingAhead_, {})});
    BenchPicker::onTouchEnded(touch);
}

void CaoZuoBuView::choose(int fabric) {
    HeadManager::getInstance().removeGuideHead();
    DataManager::getInstance().setBu(fabric);
    cloth().setOpacity(255);
    ParManager::getInstance().addWanChengXiaoParticle(cloth(), true);
    // Without a picture the cloth keeps its old one, though the choice is already stored.
    if (const std::string picture = clothPicture(fabric); !picture.empty()) cloth().setPicture(picture);
}

// Only records the style; the cloth does not change its look.
void GuDianYangShiView::choose(int style) {
    DataManager::getInstance().setGuDianChenShan(style);
}

}  // namespace boutique
