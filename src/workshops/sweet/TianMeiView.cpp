/*
 * Describes the sweet workshop as data and leaves its running to CaoZuoView, which gets the
 * recipe, with the step table in it, from the constructor. What is left for the code is to open
 * the scene at the first step and to show a decoration on the mannequin. previewList leads a list
 * to the method for its decoration, and that method reads the variant from DataManager, so the
 * choice has to be recorded before the call.
 */
#include "workshops/sweet/TianMeiView.h"

#include "framework/effects/ParManager.h"
#include "workshops/popups/BowPopups.h"
#include "workshops/popups/FeedPopup.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {

using namespace engine;

namespace {

// A popup's row is followed by the list row of the same decoration: first it is sewn, then a
// variant is picked. In the list rows the empty braces hold the popup's place, so that the list
// lands in the fourth field.
constexpr WorkshopStep kSweetSteps[] = {
    {STEP_TIANMEI_BU_SELECT, Phase::choice},
    {STEP_TIANMEI_BI_DRAW, Phase::pen},
    {STEP_TIANMEI_JIANDAO_DRAG, Phase::scissors},
    {STEP_TIANMEI_JIANDAO_ANIMATE, Phase::cut},
    {STEP_TIANMEI_JIANHAO_MOVE, Phase::piecesAway},
    {STEP_TIANMEI_CUT_COUNT, Phase::cutCount},
    {STEP_TIANMEI_RENTAI_SHOW, Phase::mannequin},
    {STEP_TIANMEI_BU_HOU, Phase::backPiece},
    {STEP_TIANMEI_BU_QIAN, Phase::frontPiece},
    {STEP_TIANMEI_YIFU_SHOW, Phase::garmentShow},
    {STEP_TIANMEI_YIFU_CLICK, Phase::garmentTap},
    {STEP_TIANMEI_ZHEZHOU_VIEW, Phase::popup, popup<TianMeiZheZhouView>},
    {STEP_TIANMEI_ZHEZHOU_LIST, Phase::list, {}, CAOZUO_TIANMEI_ZHEZHOU},
    {STEP_TIANMEI_JIANDAI_VIEW, Phase::popup, popup<TianMeiJianDaiView>},
    {STEP_TIANMEI_JIANDAI_LIST, Phase::list, {}, CAOZUO_TIANMEI_JIANDAI},
    {STEP_TIANMEI_HUDIEJIE_VIEW, Phase::popup, popup<TianMeiHuDieJieView>},
    {STEP_TIANMEI_HUDIEJIE_LIST, Phase::list, {}, CAOZUO_TIANMEI_HUDIEJIE},
    {STEP_TIANMEI_QUNBAI_VIEW, Phase::popup, popup<TianMeiQunBaiView>},
    {STEP_TIANMEI_QUNBAI_LIST, Phase::list, {}, CAOZUO_TIANMEI_QUNBAI},
    {STEP_TIANMEI_END, Phase::end},
};
// A table that isStepTable rejects stops the build, not the game.
static_assert(isStepTable(kSweetSteps));

// The three slots bear the names that the showDecoration calls below pass, so a renamed node has
// to change in both places. The pleats have no slot here, as their variants are nodes of the scene
// and not pictures to load.
const WorkshopRecipe kSweet{
    .backdropFile = "t_csb/1_bj.csb",
    .sceneFile = "t_csb/1.csb",
    .dress = {.cloth = "bu",
              .checkpoints = "hit",
              .lines = {{"xian", "t_1tianmei/zhizuo/t_bi_0.png", "t_1tianmei/zhizuo/t_bi_1.png", "jianhao",
                         "t_1tianmei/zhizuo/t_caijian_"}},
              .animation = "t_csb/1_jiandao_animate.csb",
              .seconds = 1.5f},
    .mannequin = {{"bu", "t_1tianmei/rentai/t_caijianqian_"},
                  {"jianhao_qian", "t_1tianmei/rentai/t_caijianqian_"},
                  {"jianhao_hou", "t_1tianmei/rentai/t_caijianhou_"},
                  {"yifu", "t_1tianmei/rentai/t_buliao_"}},
    .garment = {"yifu"},
    .slots = {"jiandai", "hudiejie", "qunbai"},
    .steps = kSweetSteps,
};

}  // namespace

TianMeiView::TianMeiView() : CaoZuoView(kSweet) {}

void TianMeiView::onRun() {
    // The scene is built first because the next line looks up a node in it.
    buildScene(STEP_TIANMEI_BU_SELECT);
    // Without this the mannequin would start out wearing the pleat variants that lie in the scene.
    hideChildren(ui().child("rentai/zhezhou"));
    CaoZuoView::onRun();
}

void TianMeiView::previewList(CAOZUO_LIST list, bool chosen) {
    switch (list) {
    case CAOZUO_TIANMEI_ZHEZHOU: return addZheZhou(chosen);
    case CAOZUO_TIANMEI_JIANDAI: return addJianDai(chosen);
    case CAOZUO_TIANMEI_QUNBAI: return addQunBai(chosen);
    case CAOZUO_TIANMEI_HUDIEJIE: return addHuDieJie(chosen);
    default: return;
    }
}

void TianMeiView::addZheZhou(bool chosen) {
    // The six variants lie ready in the scene file.
    Node& slot = ui().child("rentai/zhezhou");
    const int variant = DataManager::getInstance().getTianMeiZheZhou();
    // The variant's number is the tag of its node: for variant 3 only the child with tag 3 stays
    // visible.
    showOnlyTag(slot, variant);
    if (Node* pleats = slot.findByTag(variant)) {
        // Set at each call, so pleats that were faint as a preview become full once they are
        // chosen.
        pleats->setOpacity(decorationOpacity(chosen));
        ParManager::getInstance().addHuanZhuangParticle(pleats->firstChild(), true);
    }
}

void TianMeiView::addJianDai(bool chosen) {
    // showDecoration gets the getter itself and not a number, so the variant is read when it is
    // shown.
    showDecoration({"jiandai", "t_1tianmei/rentai/t_jiandai_", &DataManager::getTianMeiJianDai}, chosen,
                   Sparkle::brief);
}

void TianMeiView::addHuDieJie(bool chosen) {
    showDecoration({"hudiejie", "t_1tianmei/rentai/t_hudie_", &DataManager::getTianMeiHuDieJi}, chosen);
}

void TianMeiView::addQunBai(bool chosen) {
    showDecoration({"qunbai", "t_1tianmei/rentai/t_qunbai_", &DataManager::getTianMeiQunBai}, chosen);
}

}  // namespace boutique
