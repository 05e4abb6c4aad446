/*
 * Runs the hair wash as a chain of steps, from the manager's first line through cream, shampoo,
 * rinse and dryer to the end view. Each step change arrives in decodeStep, which arranges the
 * stage and then hands the same step to the tray. The chain is moved on from four sides: timed
 * actions here, the player's tap on the customer, the tray when a tool's work is done, and the
 * speech view when it leaves. A new step therefore needs one of these to lead out of it.
 */
#include "scenes/hairwash/XiFaView.h"

#include "common/DataManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/HeadManager.h"
#include "framework/effects/ParManager.h"
#include "framework/views/Marks.h"
#include "scenes/hairwash/Spots.h"
#include "scenes/hairwash/XiFaDuiHuaView.h"
#include "scenes/hairwash/XiFaToolView.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

void fadeIn(Node& node, float seconds) {
    node.setVisible(true);
    node.setOpacity(0);
    node.run(fadeTo(seconds, 255));
}

}  // namespace

void XiFaView::onRun() {
    loadBackdrop("t_csb/xifa_bj.csb");
    // The layout depends on the customer whose number is stored in DataManager; number 2 loads
    // t_csb/xifa2.csb.
    loadUI("t_csb/xifa" + std::to_string(DataManager::getInstance().getGuKe()) + ".csb", ALIGN_CENTER_BOTTOM,
           SCALE_SMALL);
    // Has to exist before the first step change, because decodeStep uses the pointer without a
    // check.
    xiFaToolView = &emplace<XiFaToolView>();
    xiFaToolView->setVisible(false);

    backdrop().child("bj2").setVisible(false);
    // "hufa/haofa" is hidden apart from its parent "hufa": showCloseUp reveals the parent while
    // the child must wait for letCreamWork.
    for (const char* later : {"jiantou", "hufa", "hufa/haofa", spots::kWetHair, "xifa"}) {
        ui().child(later).setVisible(false);
    }
    for (const char* group : {spots::kCream, spots::kFoam, spots::kSerum, spots::kSplashes}) {
        for (Node& spot : ui().child(group).children()) {
            // Puts the spots in the state that the applying tools look for with spots::isPending.
            spot.setOpacity(marks::kPending);
        }
    }
    // Dust waits for the cream and the shampoo, and frizz for the serum.
    spots::layMarks(ui().child(spots::kCream), "t_huazhuang/xihu/dust-mark.png");
    spots::layMarks(ui().child(spots::kFoam), "t_huazhuang/xihu/dust-mark.png");
    spots::layMarks(ui().child(spots::kSerum), "t_huazhuang/xihu/frizz-mark.png");
    // The splashes run over the rest.
    Node& splashes = ui().child(spots::kSplashes);
    splashes.setZ(splashes.z());
    runAfter(1.5f, [this] { changeStep(STEP_XIFA_DUIHUA_START); });
}

void XiFaView::decodeStep() {
    layOutStep();
    // Steps without a tool are passed on too; the tray finds no task for them and leaves its tools
    // alone.
    xiFaToolView->changeStep(currentStep);
}

void XiFaView::layOutStep() {
    switch (currentStep) {
    case STEP_XIFA_DUIHUA_START: return letManagerSay(1);
    case STEP_XIFA_REN_CLICK: return pointAtCustomer();
    case STEP_XIFA_HUFA_SHOW: return showCloseUp();
    case STEP_XIFA_XIUFAGAO: return xiFaToolView->addComeAction(TOOL_COME_ROTAION_UP, true);
    case STEP_XIFA_BIAO_ANIMATE: return letCreamWork();
    case STEP_XIFA_ZHUANCHANG_XIFA: return changeSetting([this] { showBasin(true); }, STEP_XIFA_XIFASHUI);
    case STEP_XIFA_ZHUANCHANG_HUFA: return changeSetting([this] { showWetHair(); }, STEP_XIFA_CHUIFENGJI);
    case STEP_XIFA_SHANLIANG: return letHairShine();
    case STEP_XIFA_END: emplace<StepEndView>(); return;
    default: return;
    }
}

void XiFaView::letManagerSay(int line) {
    emplace<XiFaDuiHuaView>().addDuiHua(line);
}

void XiFaView::pointAtCustomer() {
    arrow().setVisible(true);
    // Pulses between opacity 100 and 255, one full beat a second.
    arrow().run(repeatForever(fadeTo(0.5f, 100), fadeTo(0.5f, 255)));
    HeadManager::getInstance().addClickHead(arrow(), HEADPOSITION_CENTER);
}

void XiFaView::showCloseUp() {
    arrow().setVisible(false);
    ui().child("ren").run(fadeTo(0.5f, 0));
    fadeIn(closeUp(), 0.5f);
    // Waits as long as the two fades take, so the first tool step begins with the close-up fully
    // visible.
    run(sequence(delay(0.5f), goToStep(STEP_XIFA_XIUFAGAO)));
}

void XiFaView::letCreamWork() {
    constexpr float kSeconds = 2;
    SoundManager::getInstance().playLoopEffect("biao.mp3");
    Node& clock = ui().add(
        ReaderManager::getActionNodeFromStudio("t_csb/xifa_biao_animate.csb", ALIGN_NONE, SCALE_NONE, false));
    // The clock carries the whole sequence: after two seconds the sound stops, the step changes,
    // and only then does the clock remove itself. Removal has to stay last, since it takes the
    // node that runs the actions.
    clock.run(sequence(delay(kSeconds), call([] { SoundManager::getInstance().stopLoopEffect("biao.mp3"); }),
                       goToStep(STEP_XIFA_ZHUANCHANG_XIFA), removeSelf()));

    for (Node& spot : ui().child(spots::kCream).children()) {
        spot.run(fadeTo(kSeconds, 0));
    }
    // One child fades out while the other fades in over the same two seconds, so the hair changes
    // gradually as the cream disappears.
    closeUp().child("luanfa").run(fadeTo(kSeconds, 0));
    fadeIn(closeUp().child("haofa"), kSeconds);
}

void XiFaView::changeSetting(std::function<void()> rearrange, GAME_STEP next) {
    EffectManager::getInstance().addZhuanChang();
    // rearrange runs one second in and the next step starts after two, so the new setting is in
    // place before its tool is offered.
    run(sequence(delay(1), call(std::move(rearrange)), delay(1), goToStep(next)));
}

void XiFaView::showBasin(bool atBasin) {
    // The close-up and the basin take turns, and the second backdrop goes with the basin; this one
    // flag keeps the three in agreement.
    closeUp().setVisible(!atBasin);
    basin().setVisible(atBasin);
    backdrop().child("bj2").setVisible(atBasin);
}

void XiFaView::showWetHair() {
    showBasin(false);
    Node& drops = ui().child(spots::kWetHair);
    drops.setVisible(true);
    for (Node& drop : drops.children()) {
        spots::startDripping(drop);
    }
}

void XiFaView::letHairShine() {
    ParManager::getInstance().addParticle("t_huazhuang/12shanliang.plist", closeUp().child("haofa"));
    SoundManager::getInstance().playEffect("t_huazhuang/shaliang.mp3");
    // No step change is needed here: when this second speech is dismissed, its view sees
    // STEP_XIFA_SHANLIANG and moves the scene to STEP_XIFA_END.
    letManagerSay(2);
}

bool XiFaView::onTouchBegan(const Touch& touch) {
    // In other steps the touch is not claimed, which is why onTouchEnded can change the step
    // without checking it again.
    return currentStep == STEP_XIFA_REN_CLICK && pickClickNode({ui().child("ren")}, touch);
}

void XiFaView::onTouchEnded(const Touch&) {
    SoundManager::getInstance().playClickToolDouDou();
    HeadManager::getInstance().removeClickHead();
    changeStep(STEP_XIFA_HUFA_SHOW);
}

}  // namespace boutique
