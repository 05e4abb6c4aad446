/*
 * Plays three popups in which the player drags tools onto a bow or its slots, each closing itself
 * once everything is in place. The sweet bow walks through steps taken from a table, the gothic
 * roses keep their progress in the opacity of the slots, and the classical bow goes by the tool in
 * hand. A hit is made while the finger moves, through `drag::useUp`, but its consequences for the
 * popup wait until the finger lifts. There `onDropEnd` comes last, after the handlers have asked
 * about the drag.
 */
#include "workshops/popups/BowPopups.h"

#include "framework/effects/EffectManager.h"
#include "framework/effects/HeadManager.h"
#include "framework/views/Marks.h"
#include "shell/SoundManager.h"
#include "workshops/Dragging.h"

namespace boutique {

using namespace engine;

namespace {

// One move of the sweet bow: during `step`, the piece `name` is carried to `target`.
struct BowPiece {
    GAME_STEP step;
    const char* name;
    const char* target;
    /// What shows once the piece has reached its target.
    const char* placed;
    // Entered when the finger lifts after a hit, not at the hit itself.
    GAME_STEP next;
};

// Each `next` is the step of the row below, and the last leads to the whole bow, which has no row.
// The later pieces aim at "bu1", which shows only once the strip has been placed.
constexpr BowPiece kSweetPieces[] = {
    {STEP_TIANMEI_HUDIEJIE_ADD_PIJIN, "pijin", "bu", "bu1", STEP_TIANMEI_HUDIEJIE_ADD_HUDIEJIE},
    {STEP_TIANMEI_HUDIEJIE_ADD_HUDIEJIE, "hudiejie_ui", "bu1", "hudiejie", STEP_TIANMEI_HUDIEJIE_ADD_KOUZI},
    {STEP_TIANMEI_HUDIEJIE_ADD_KOUZI, "kouzi_ui", "bu1", "kouzi", STEP_TIANMEI_HUDIEJIE_WANZHENG},
};

// Null for a step without a row, such as the whole bow; the handlers then neither pick up nor
// place a piece.
const BowPiece* pieceOfStep(GAME_STEP step) {
    const auto* found = std::ranges::find(kSweetPieces, step, &BowPiece::step);
    return found == std::end(kSweetPieces) ? nullptr : found;
}

void setPartsVisible(const Node& root, std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) {
        root.child(name).setVisible(visible);
    }
}

}  // namespace

// The sweet bow

void TianMeiHuDieJieView::onRun() {
    WorkshopPopup::onRun();
    // The cloth "bu" and the strip "pijin" are left out because the first move needs both.
    setPartsVisible(ui(), {"bu1", "hudiejie", "kouzi", "wanzheng", "hudiejie_ui", "kouzi_ui"}, false);
    run(sequence(delay(0.5f), goToStep(STEP_TIANMEI_HUDIEJIE_ADD_PIJIN)));
}

void TianMeiHuDieJieView::decodeStep() {
    switch (currentStep) {
    case STEP_TIANMEI_HUDIEJIE_ADD_PIJIN:
        return HeadManager::getInstance().addMoveHead(part("pijin"), part("bu"));
    case STEP_TIANMEI_HUDIEJIE_ADD_HUDIEJIE:
        return EffectManager::getInstance().addToolEffect(part("hudiejie_ui"));
    case STEP_TIANMEI_HUDIEJIE_ADD_KOUZI: return EffectManager::getInstance().addToolEffect(part("kouzi_ui"));
    case STEP_TIANMEI_HUDIEJIE_WANZHENG: return showWholeBow();
    default: return;
    }
}

// Swaps the separately placed parts for one picture of the finished bow. The flat cloth "bu" has
// been hidden since the first hit.
void TianMeiHuDieJieView::showWholeBow() {
    setPartsVisible(ui(), {"bu1", "hudiejie", "kouzi"}, false);
    part("wanzheng").setVisible(true);
    ParManager::getInstance().addWanChengParticle(part("wanzheng"), true);
    runAfter(1, [this] { close(); });
}

bool TianMeiHuDieJieView::onTouchBegan(const Touch& touch) {
    if (const BowPiece* piece = pieceOfStep(currentStep)) drag::pickUp(*this, part(piece->name), touch);
    return true;
}

void TianMeiHuDieJieView::onTouchMoved(const Touch& touch) {
    const BowPiece* piece = pieceOfStep(currentStep);
    if (!piece || !isDragShown()) return;
    // The finger itself has to reach the target here, unlike the roses, which are tested at the
    // middle of the dragged copy.
    if (getIsClickNode(part(piece->target), touch.location)) {
        drag::useUp(*this);
        // The strip gathers the flat cloth, and ends the only hint.
        HeadManager::getInstance().removeMoveHead();
        // Changes something only for the strip; for the two later pieces the cloth is hidden
        // already.
        part("bu").setVisible(false);
        part(piece->placed).setVisible(true);
        ParManager::getInstance().addWanChengXiaoParticle(part(piece->placed), true);
    }
    onDropMove(touch);
}

void TianMeiHuDieJieView::onTouchEnded(const Touch& touch) {
    const BowPiece* piece = pieceOfStep(currentStep);
    if (piece && drag::hasLanded(*this)) changeStep(piece->next);
    onDropEnd(touch);
}

// The gothic roses

void GeTeHuDieJieView::onRun() {
    WorkshopPopup::onRun();
    for (Node& slot : part("hua").children()) {
        // The opacity is the only record of which slots are filled, and `onTouchEnded` reads it
        // back. Any other effect that changed it would upset the count.
        slot.setOpacity(marks::kPending);
    }
}

bool GeTeHuDieJieView::onTouchBegan(const Touch& touch) {
    drag::pickUpAny(*this, part("tool").children(), touch);
    return true;
}

void GeTeHuDieJieView::onTouchMoved(const Touch& touch) {
    if (!isDragShown()) return;
    const Vec2 rose = pointOnDragCopy(touch, drag::kMiddle);
    for (Node& slot : part("hua").children()) {
        // A rose fits only its own tag: one tagged 3 does nothing over a slot tagged 5. The loop
        // goes on after a hit and reads the drop node again, so `useUp` must leave that node set.
        if (slot.tag() == getDropNode()->tag() && getIsClickNode(slot, rose)) pinRose(slot);
    }
    onDropMove(touch);
}

void GeTeHuDieJieView::pinRose(Node& slot) {
    drag::useUp(*this);
    slot.setOpacity(marks::kDone);
    SoundManager::getInstance().playEffect("t_2gete/meiguihua.mp3");
    ParManager::getInstance().addParticle("t_2gete/10huanmeigui.plist", slot);
}

void GeTeHuDieJieView::onTouchEnded(const Touch& touch) {
    // Only a finger that took a rose may end the popup, so a tap elsewhere never gets to the test
    // below.
    if (!getDropNode()) return;
    const auto isFilled = marks::isDone;
    if (std::ranges::all_of(part("hua").children(), isFilled)) close();
    onDropEnd(touch);
}

// The classical bow

void GuDianHuDieJieView::onRun() {
    WorkshopPopup::onRun();
    part("bu").setOpacity(marks::kPending);
    setPartsVisible(ui(), {"pijin", "hudiejie", "hudiejie1"}, false);
    EffectManager::getInstance().addToolEffect(part("butiao"));
}

bool GuDianHuDieJieView::onTouchBegan(const Touch& touch) {
    // Both tools are offered from the start. The order comes from the band, which `onRun` hides
    // and which gets its tool effect only once the strip has landed.
    drag::pickUpAny(*this, {part("butiao"), part("pijin")}, touch);
    if (isDropNode("butiao")) HeadManager::getInstance().addParticleGuideHead(part("bu"), 1);
    return true;
}

void GuDianHuDieJieView::onTouchMoved(const Touch& touch) {
    if (!isDragShown()) return;
    if (getIsClickNode(part("bu"), touch.location)) {
        drag::useUp(*this);
        // Both tools share the target "bu", so the one in hand decides what a hit means.
        isDropNode("butiao") ? layStrip() : tieBand();
    }
    onDropMove(touch);
}

void GuDianHuDieJieView::layStrip() {
    HeadManager::getInstance().removeGuideHead();
    part("bu").setOpacity(marks::kDone);
    ParManager::getInstance().addWanChengXiaoParticle(part("bu"), true);
}

void GuDianHuDieJieView::tieBand() {
    // The band replaces the cloth with the tied bow, whose picture is made of two nodes.
    part("bu").setVisible(false);
    setPartsVisible(ui(), {"hudiejie", "hudiejie1"}, true);
    ParManager::getInstance().addWanChengXiaoParticle(part("hudiejie"), true);
}

void GuDianHuDieJieView::onTouchEnded(const Touch& touch) {
    if (isDropNode("butiao")) {
        // Needed for a strip that missed; after a hit `layStrip` has removed the guide already.
        HeadManager::getInstance().removeGuideHead();
        if (drag::hasLanded(*this)) EffectManager::getInstance().addToolEffect(part("pijin"));
    } else if (drag::hasLanded(*this)) {
        // Touches that hold no tool come to this branch too, so `hasLanded` is what keeps them
        // from closing the popup.
        close();
    }
    onDropEnd(touch);
}

}  // namespace boutique
