/*
 * Runs the classical workshop as a recipe for CaoZuoView plus overrides for what a second garment
 * changes. The step table takes the shirt through a cutting and a sewing popup, then a transition,
 * and then the skirt through the full cutting and its decorations. `cutting()` tells from
 * `currentStep` which of the two lies on the bench. `decodeStep` plays the style choice and the
 * transition, clears the shirt away at the fabric choice, and leaves the rest to the base class.
 * `previewList` turns a list into the decoration it shows on the mannequin.
 */
#include "workshops/classical/GuDianView.h"

#include "framework/effects/EffectManager.h"
#include "workshops/BenchPicker.h"
#include "workshops/popups/BowPopups.h"
#include "workshops/popups/FeedPopup.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {

using namespace engine;

namespace {

// The shirt shares one scene with the skirt, so its nodes have names of their own beside "bu",
// "hit", "xian" and "jianhao". The recipe does not hold this cutting, so `onRun`, `onExit` and
// `decodeStep` have to name it themselves.
const Cutting kShirt{
    .cloth = "bu_chenshan",
    .checkpoints = "hit_chenshan",
    .lines = {{"xian_chenshan", "t_3gudian/zhizuo/t_chenyi_0.png", "t_3gudian/zhizuo/t_chenyi_2.png",
               "jianhao_chenshan", nullptr}},
    .animation = "t_csb/3_chenshan_jiandao_animate.csb",
    .seconds = 2,
};

// The shirt is cut once, sewn in a popup, and then the skirt is made as the other workshops make their
// dresses.
constexpr WorkshopStep kClassicalSteps[] = {
    {STEP_GUDIAN_YANGSHI_SELECT, Phase::own},
    {STEP_GUDIAN_CHENSHAN_BI_DRAW, Phase::pen},
    {STEP_GUDIAN_CHENSHAN_JIANDAO_DRAG, Phase::scissors},
    {STEP_GUDIAN_CHENSHAN_JIANDAO_ANIMATE, Phase::cut},
    {STEP_GUDIAN_CHENSHAN_JIANHAO_MOVE, Phase::piecesAway},
    {STEP_GUDIAN_CHENSHAN_VIEW, Phase::popup, popup<GuDianChenShanView>},
    {STEP_GUDIAN_ZHUANCHANG, Phase::own},
    {STEP_GUDIAN_BU_SELECT, Phase::choice},
    {STEP_GUDIAN_BI_DRAW, Phase::pen},
    {STEP_GUDIAN_JIANDAO_DRAG, Phase::scissors},
    {STEP_GUDIAN_JIANDAO_ANIMATE, Phase::cut},
    {STEP_GUDIAN_JIANHAO_MOVE, Phase::piecesAway},
    {STEP_GUDIAN_CUT_COUNT, Phase::cutCount},
    {STEP_GUDIAN_RENTAI_SHOW, Phase::mannequin},
    {STEP_GUDIAN_BU_HOU, Phase::backPiece},
    {STEP_GUDIAN_BU_QIAN, Phase::frontPiece},
    {STEP_GUDIAN_YIFU_SHOW, Phase::garmentShow},
    {STEP_GUDIAN_YIFU_CLICK, Phase::garmentTap},
    {STEP_GUDIAN_ZHEZHOU_VIEW, Phase::popup, popup<GuDianZheZhouView>},
    {STEP_GUDIAN_ZHEZHOU_LIST, Phase::list, {}, CAOZUO_GUDIAN_ZHEZHOU},
    {STEP_GUDIAN_HUDIEJIE_VIEW, Phase::popup, popup<GuDianHuDieJieView>},
    {STEP_GUDIAN_HUDIEJIE_LIST, Phase::list, {}, CAOZUO_GUDIAN_HUDIEJIE},
    {STEP_GUDIAN_QUNBAI_VIEW, Phase::popup, popup<GuDianQunBaiView>},
    {STEP_GUDIAN_QUNBAI_LIST, Phase::list, {}, CAOZUO_GUDIAN_QUNBAI},
    {STEP_GUDIAN_END, Phase::end},
};
// Stops the build when the table and the GAME_STEP numbering part ways: the transition is entry 6
// and must equal the first step plus 6. A pen step may follow `Phase::own`, which lets the shirt
// start without a fabric choice.
static_assert(isStepTable(kClassicalSteps));

// The first four mannequin parts keep the default `getBu` and follow the skirt's fabric, while
// "chenshan" follows the shirt's own choice. `steps` is only a view of the table, which must
// therefore outlive the recipe.
const WorkshopRecipe kClassical{
    .backdropFile = "t_csb/3_bj.csb",
    .sceneFile = "t_csb/3.csb",
    .dress = {.cloth = "bu",
              .checkpoints = "hit",
              .lines = {{"xian", "t_3gudian/zhizuo/t_qunzixian_0.png", "t_3gudian/zhizuo/t_qunzixian_1.png",
                         "jianhao", "t_3gudian/zhizuo/t_qunzi_"}},
              .animation = "t_csb/3_jiandao_animate.csb",
              .seconds = 1.5f},
    .mannequin = {{"bu", "t_3gudian/rentai/t_caihao_"},
                  {"jianhao_qian", "t_3gudian/rentai/t_caihao_"},
                  {"jianhao_hou", "t_3gudian/rentai/t_caihao_"},
                  {"yifu", "t_3gudian/rentai/t_yi_"},
                  {"chenshan", "t_3gudian/rentai/t_chenshan_", &DataManager::getGuDianChenShan}},
    .garment = {"yifu"},
    .slots = {"zhezhou", "hudiejie", "qunbai"},
    .steps = kClassicalSteps,
};

}  // namespace

GuDianView::GuDianView() : CaoZuoView(kClassical) {}

// Relies on the steps being numbered in table order: entries 0 to 6 give the shirt, and the fabric
// choice, entry 7, already gives the skirt.
const Cutting& GuDianView::cutting() const {
    return currentStep < STEP_GUDIAN_BU_SELECT ? kShirt : kClassical.dress;
}

void GuDianView::onRun() {
    buildScene(STEP_GUDIAN_YANGSHI_SELECT);
    // Needs the nodes that `buildScene` has just made.
    hideLinesAndPieces(kShirt);
    CaoZuoView::onRun();
}

void GuDianView::onExit() {
    // A view left before the fabric choice has not reached the wipe in `decodeStep`. One left
    // later wipes the same lines a second time here.
    wipeLines(kShirt);
    CaoZuoView::onExit();
}

void GuDianView::decodeStep() {
    switch (currentStep) {
    case STEP_GUDIAN_YANGSHI_SELECT: emplace<GuDianYangShiView>(); return;
    case STEP_GUDIAN_ZHUANCHANG:
        EffectManager::getInstance().addZhuanChang();
        // The shirt's popup names this step as its next. No touch ends it: the fabric choice
        // follows after two seconds.
        return run(sequence(delay(2), goToStep(STEP_GUDIAN_BU_SELECT)));
    case STEP_GUDIAN_BU_SELECT:
        // The shirt's cloth, line and piece are not seen again.
        for (const char* name : {kShirt.cloth, kShirt.lines.front().holder, kShirt.lines.front().piece}) {
            letGoOfPictures(onBench(name));
        }
        // `cutting()` already answers with the skirt at this step, so the shirt has to be named
        // outright. The base class then lays out the choice as usual.
        wipeLines(kShirt);
        return CaoZuoView::decodeStep();
    default: return CaoZuoView::decodeStep();
    }
}

// A list of another workshop falls through to the default and leaves the mannequin as it is.
void GuDianView::previewList(CAOZUO_LIST list, bool chosen) {
    switch (list) {
    case CAOZUO_GUDIAN_ZHEZHOU: return addZheZhou(chosen);
    case CAOZUO_GUDIAN_QUNBAI: return addQunBai(chosen);
    case CAOZUO_GUDIAN_HUDIEJIE: return addHuDieJie(chosen);
    default: return;
    }
}

void GuDianView::addZheZhou(bool chosen) {
    // Node, picture prefix and getter belong together: the node must be one of the recipe's
    // `slots`, and the getter must read the choice made in the list of the same name.
    showDecoration({"zhezhou", "t_3gudian/rentai/t_zhezhou_", &DataManager::getGuDianZheZhou}, chosen);
}

void GuDianView::addHuDieJie(bool chosen) {
    showDecoration({"hudiejie", "t_3gudian/rentai/t_hua_", &DataManager::getGuDianHuDieJi}, chosen,
                   Sparkle::brief);
}

void GuDianView::addQunBai(bool chosen) {
    showDecoration({"qunbai", "t_3gudian/rentai/t_qunbai_", &DataManager::getGuDianQunBai}, chosen);
}

}  // namespace boutique
