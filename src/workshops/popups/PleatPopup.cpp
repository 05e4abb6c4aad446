/*
 * Lets the player sew a row of stitch marks with a dragged needle. The marks start hidden and are
 * shown one at a time; visibility and opacity together record which are waiting, current or sewn.
 * When the finger lifts with no current mark left, the seam is finished.
 */
#include "workshops/popups/PleatPopup.h"

#include "framework/effects/EffectManager.h"
#include "framework/views/Marks.h"
#include "workshops/Dragging.h"

namespace boutique {

using namespace engine;

namespace {

/// A mark blinks up to here only, for `marks::kDone` means that it is sewn.
// Fractions of the needle's picture.
constexpr Vec2 kNeedleGrip{0.62f, 0.79f};
// Works out at (-0.62, 0.21): the needle's point is the picture's top left corner, up and to the
// left of the finger.
constexpr Vec2 kNeedlePoint = Vec2{0, 1} - kNeedleGrip;  // from the finger

}  // namespace

void PleatPopup::onRun() {
    WorkshopPopup::onRun();
    part("zhezhou").setOpacity(marks::kPending);
    part("close").setVisible(false);
    EffectManager::getInstance().addToolEffect(part("zhen"));
    hideChildren(part("xian"));
    showNextMark();
}

// Hidden marks haven't had their turn and are passed over, so null means sewn only after
// `showNextMark` has shown them all.
Node* PleatPopup::currentMark() const {
    for (Node& mark : part("xian").children()) {
        if (mark.isVisible() && !marks::isDone(mark)) return &mark;
    }
    return nullptr;
}

void PleatPopup::showNextMark() {
    for (Node& mark : part("xian").children()) {
        if (mark.isVisible()) continue;
        mark.setVisible(true);
        mark.setOpacity(marks::kBusy);
        // Returning after the first hidden mark keeps a single one blinking; with none hidden,
        // nothing happens.
        return mark.run(repeatForever(fadeTo(0.5f, 100), fadeTo(0.5f, marks::kBusy)));
    }
}

void PleatPopup::sew(Node& mark) {
    // A blink left running would overwrite the opacity set next, and the mark would no longer
    // count as sewn.
    mark.stopActions();
    mark.setOpacity(marks::kDone);
    if (auto* stitch = dynamic_cast<Sprite*>(&mark)) stitch->setPicture(sewnStitch_);
    ParManager::getInstance().addWanChengXiaoParticle(mark, true);
    showNextMark();
}

bool PleatPopup::onTouchBegan(const Touch& touch) {
    if (drag::pickUp(*this, part("zhen"), touch)) {
        // Puts the copy's grip under the finger, which `kNeedlePoint` is measured from.
        getDropingView()->setAnchor(kNeedleGrip);
    } else {
        pickClickNode({part("close")}, touch);
    }
    return true;
}

void PleatPopup::onTouchMoved(const Touch& touch) {
    if (!isDragShown()) return;
    Node* mark = currentMark();
    if (getIsClickNode(mark, pointOnDragCopy(touch, kNeedlePoint))) sew(*mark);
    onDropMove(touch);
}

void PleatPopup::onTouchEnded(const Touch& touch) {
    if (getDropNode() && !currentMark()) {
        part("zhen").setOpacity(0);
        addEnd();
    }
    onDropEnd(touch);
    if (isClickNode("close")) close();
}

}  // namespace boutique
