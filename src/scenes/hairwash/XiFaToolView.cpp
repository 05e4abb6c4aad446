/*
 * Lets the player work on the hair with one tool per step, driven by a table that ties a step to
 * its tool, the spots it treats and the step that follows. decodeStep readies the tool, a drag
 * applies the treatment to the spots near the tool's hot spot, and the release checks whether any
 * spot is still due. If none is, the parent scene changes step, and its decodeStep passes the new
 * step back to this tray. The progress lives in the spots themselves, so a tool can be put down
 * and picked up again without losing work.
 */
#include "scenes/hairwash/XiFaToolView.h"

#include <algorithm>

#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "scenes/hairwash/Spots.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

/// The water or air that comes out of a tool for as long as it is held.
struct Jet {
    const char* particle;
    Vec2 nozzle;
    float rotation;
    const char* sound;
};

struct Tool {
    const char* name;
    const char* dragPicture;  ///< empty for the tool's own likeness
    bool isHeldByMiddle;
    // On a copy of 200 by 100, the cream's {-0.11, -0.36} puts the hot spot at an offset of (-22,
    // -36) from the finger.
    Vec2 hotSpot;  ///< from the finger, in fractions of the drag copy's size
    std::optional<Jet> jet = {};
};

/// What a tool does to the spots of one group.
struct Treatment {
    const char* group;
    float reach;  ///< the side of the square around the hot spot
    // Decides both which spots a drag may still change and, when the tool is put down, whether the
    // step is over.
    bool (*isDue)(const Node&);
    void (*apply)(Node&);
};

/// A step that is done with a tool.
struct Task {
    GAME_STEP step;
    Tool tool;
    Treatment work;  ///< the step is over when no spot is due for this
    GAME_STEP next;
    // Applied along the drag like the main work, but its spots are not counted when the step's end
    // is checked.
    std::optional<Treatment> sideEffect = {};
};

constexpr Jet kWater{"particle/huazhuang/pentou.plist", {90, 140}, 0, "pentou.mp3"};
constexpr Jet kWarmAir{"particle/huazhuang/chuifengji.plist", {17, 109}, -120, "chuifengji.mp3"};

constexpr Tool kCream{"xiufagao", "t_huazhuang/xihu/jxiufu.png", true, {-0.11f, -0.36f}};
constexpr Tool kShampoo{"xifashui", "t_huazhuang/xihu/shou.png", false, {-0.3f, 0.3f}};
constexpr Tool kSerum{"hufasu", "t_huazhuang/xihu/shou.png", false, {-0.3f, 0.3f}};
constexpr Tool kShower{"pentou", "", true, {0.13f, 0.26f}, kWater};
constexpr Tool kDryer{"chuifengji", "", false, {-0.65f, 0.39f}, kWarmAir};

constexpr Treatment kApplyCream{spots::kCream, 80, spots::isPending, spots::applyCream};
constexpr Treatment kApplyFoam{spots::kFoam, 80, spots::isPending, spots::lather};
// Works on the same group as kApplyFoam but asks for the opposite state, so what the shampoo step
// has applied is exactly what the shower step has to remove.
constexpr Treatment kRinseFoam{spots::kFoam, 80, spots::isApplied, spots::rinse};
constexpr Treatment kSplash{spots::kSplashes, 100, spots::isPending, spots::startDripping};
constexpr Treatment kApplySerum{spots::kSerum, 80, spots::isPending, spots::lather};
constexpr Treatment kRinseSerum{spots::kSerum, 80, spots::isApplied, spots::rinse};
constexpr Treatment kDry{spots::kWetHair, 120, spots::isWet, spots::blowAway};

// At most one row per step, since taskOf takes the first match. A next step without a row here,
// such as STEP_XIFA_BIAO_ANIMATE, is played by the scene, which later leads back to a step that
// has one.
constexpr Task kTasks[] = {
    {STEP_XIFA_XIUFAGAO, kCream, kApplyCream, STEP_XIFA_BIAO_ANIMATE},
    {STEP_XIFA_XIFASHUI, kShampoo, kApplyFoam, STEP_XIFA_PENTOU_XIFASHUI},
    {STEP_XIFA_PENTOU_XIFASHUI, kShower, kRinseFoam, STEP_XIFA_HUFASU, kSplash},
    {STEP_XIFA_HUFASU, kSerum, kApplySerum, STEP_XIFA_PENTOU_HUFASU},
    {STEP_XIFA_PENTOU_HUFASU, kShower, kRinseSerum, STEP_XIFA_ZHUANCHANG_HUFA},
    {STEP_XIFA_CHUIFENGJI, kDryer, kDry, STEP_XIFA_SHANLIANG},
};

// Null in a step that needs no tool, so each caller checks before using the result.
const Task* taskOf(GAME_STEP step) {
    const Task* task = std::ranges::find(kTasks, step, &Task::step);
    return task == std::end(kTasks) ? nullptr : task;
}

void turnOn(const Jet& jet, Node& tool) {
    ParticleSystem& stream = ParManager::getInstance().addNodeParticle(jet.particle, tool);
    stream.setZ(-1);
    stream.setPosition(jet.nozzle);
    stream.setRotation(jet.rotation);
    // The loop goes on until onToolDropEnded stops it under the same sound name.
    SoundManager::getInstance().playLoopEffect(jet.sound);
}

void treat(const Node& sceneUI, const Treatment& treatment, Vec2 hotSpot) {
    for (Node& spot : sceneUI.child(treatment.group).children()) {
        // Spots that are no longer due are passed over, so moving back and forth does not treat
        // them twice. A reach of 80 covers 40 to each side of the hot spot.
        if (treatment.isDue(spot) && BaseView::getIsClickNodeRect(spot, hotSpot, treatment.reach)) {
            treatment.apply(spot);
        }
    }
}

}  // namespace

void XiFaToolView::onRun() {
    loadUI("t_csb/xifa_ui.csb", ALIGN_CENTER_BOTTOM, SCALE_SMALL);
    hideChildren(ui().child("tool/tool1"));
}

void XiFaToolView::decodeStep() {
    const Task* task = taskOf(currentStep);
    if (!task) return;
    Node& tool = ui().child("tool/tool1").child(task->tool.name);
    // The shower comes twice, and has been rocking unseen in between.
    tool.stopActions();
    // Undoes the zero opacity that onToolDropEnded leaves on a tool whose step is finished;
    // without this the shower would be invisible the second time.
    tool.setOpacity(255);
    EffectManager::getInstance().addToolEffect(tool);
    // The marks belong to steps that put something on. Rinsing and drying look for spots in
    // another state and show none.
    if (task->work.isDue == spots::isPending) spots::showMarks(scene().ui().child(task->work.group));
}

bool XiFaToolView::onToolDropBegan(const Touch& touch) {
    const Task* task = taskOf(currentStep);
    // Refuses the drag of a tool that is not the current step's, and of any tool in a step without
    // a task.
    if (!task || !isClickNode(task->tool.name)) return false;
    setDropNode(getClickNode());
    onDropBegin(touch, task->tool.dragPicture, false, 0, 1.2f, false);
    if (task->tool.isHeldByMiddle) getDropingView()->setAnchor(kCenter);
    // The jet is attached to the drag copy, so this has to follow onDropBegin, and the stream then
    // travels with the copy.
    if (task->tool.jet) turnOn(*task->tool.jet, *getDropingView());
    return true;
}

void XiFaToolView::onToolDropMoved(const Touch& touch) {
    const Task* task = taskOf(currentStep);
    if (task && isDragShown()) {
        const Vec2 hotSpot = pointOnDragCopy(touch, task->tool.hotSpot);
        treat(scene().ui(), task->work, hotSpot);
        if (task->sideEffect) treat(scene().ui(), *task->sideEffect, hotSpot);
    }
    onDropMove(touch);
}

void XiFaToolView::onToolDropEnded(const Touch& touch) {
    const Task* task = taskOf(currentStep);
    if (task && getDropNode()) {
        // Comes before the check of the spots, so the sound stops even if the tool is put down
        // with work left.
        if (task->tool.jet) SoundManager::getInstance().stopLoopEffect(task->tool.jet->sound);
        // With the shampoo, for example, one foam spot still pending keeps the step; once none is,
        // the scene goes on to STEP_XIFA_PENTOU_XIFASHUI. A group without spots would count as
        // done.
        if (std::ranges::none_of(scene().ui().child(task->work.group).children(), task->work.isDue)) {
            scene().changeStep(task->next);
            // Its copy then leaves the screen instead of flying back.
            getDropNode()->setOpacity(0);
        }
    }
    onDropEnd(touch);
}

}  // namespace boutique
