/*
 * Describes the gothic workshop as data and leaves the running of it to CaoZuoView. No step is
 * marked `Phase::own`, so `decodeStep` is not overridden as it is in the classical workshop. One
 * cutting gives two pieces, which become two parts of the garment on the mannequin. What remains
 * here is to build the scene at the first step and to match each list with its decoration.
 */
#include "workshops/gothic/GeTeView.h"

#include "workshops/popups/BowPopups.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {

using namespace engine;

namespace {

// Each popup is followed by the list that picks its variant, and the popup's constructor names
// that same list step as its next. `GeTeZheZhouView`, for one, goes on to STEP_GETE_ZHEZHOU_LIST,
// so a change of order has to be made in both places.
constexpr WorkshopStep kGothicSteps[] = {
    {STEP_GETE_BU_SELECT, Phase::choice},
    {STEP_GETE_BI_DRAW, Phase::pen},
    {STEP_GETE_JIANDAO_DRAG, Phase::scissors},
    {STEP_GETE_JIANDAO_ANIMATE, Phase::cut},
    {STEP_GETE_JIANHAO_MOVE, Phase::piecesAway},
    {STEP_GETE_CUT_COUNT, Phase::cutCount},
    {STEP_GETE_RENTAI_SHOW, Phase::mannequin},
    {STEP_GETE_BU_HOU, Phase::backPiece},
    {STEP_GETE_BU_QIAN, Phase::frontPiece},
    {STEP_GETE_YIFU_SHOW, Phase::garmentShow},
    {STEP_GETE_YIFU_CLICK, Phase::garmentTap},
    {STEP_GETE_ZHEZHOU_VIEW, Phase::popup, popup<GeTeZheZhouView>},
    {STEP_GETE_ZHEZHOU_LIST, Phase::list, {}, CAOZUO_GETE_ZHEZHOU},
    {STEP_GETE_HUDIEJIE_VIEW, Phase::popup, popup<GeTeHuDieJieView>},
    {STEP_GETE_HUDIEJIE_LIST, Phase::list, {}, CAOZUO_GETE_HUDIEJIE},
    {STEP_GETE_QUNBAI_VIEW, Phase::popup, popup<GeTeQunBaiView>},
    {STEP_GETE_QUNBAI_LIST, Phase::list, {}, CAOZUO_GETE_QUNBAI},
    {STEP_GETE_END, Phase::end},
};
// Also refuses a popup entry without a maker and a list entry without a list.
static_assert(isStepTable(kGothicSteps));

// Both lines lie on the same cloth and share its checkpoints and one animation of 2.5 seconds, but
// each has its own piece, with pictures by fabric. No mannequin part names a getter, so all five
// follow `getBu`.
const WorkshopRecipe kGothic{
    .backdropFile = "t_csb/2_bj.csb",
    .sceneFile = "t_csb/2.csb",
    .dress = {.cloth = "bu",
              .checkpoints = "hit",
              .lines = {{"xian1", "t_2gete/zhizuo/t_pijianxian_0.png", "t_2gete/zhizuo/t_pijianxian_1.png",
                         "jianhao1", "t_2gete/zhizuo/t_pijian_"},
                        {"xian2", "t_2gete/zhizuo/t_qunxian_0.png", "t_2gete/zhizuo/t_qunxian_1.png",
                         "jianhao2", "t_2gete/zhizuo/t_qun_"}},
              .animation = "t_csb/2_jiandao_animate.csb",
              .seconds = 2.5f},
    .mannequin = {{"bu", "t_2gete/retai/t_caijian_"},
                  {"jianhao_qian", "t_2gete/retai/t_caijian_"},
                  {"jianhao_hou", "t_2gete/retai/t_caijian_"},
                  {"yifu", "t_2gete/retai/t_qun_"},
                  {"pijian", "t_2gete/retai/t_pijian_"}},
    .garment = {"yifu", "pijian"},
    .slots = {"zhezhou", "hudiejie", "qunbai"},
    .steps = kGothicSteps,
};

}  // namespace

GeTeView::GeTeView() : CaoZuoView(kGothic) {}

void GeTeView::onRun() {
    // This must be the first step of `kGothicSteps`, and the scene is built before the base class
    // starts.
    buildScene(STEP_GETE_BU_SELECT);
    CaoZuoView::onRun();
}

void GeTeView::previewList(CAOZUO_LIST list, bool chosen) {
    switch (list) {
    case CAOZUO_GETE_ZHEZHOU: return addZheZhou(chosen);
    case CAOZUO_GETE_DOUPENG: return addDouPeng(chosen);
    case CAOZUO_GETE_QUNBAI: return addQunBai(chosen);
    case CAOZUO_GETE_HUDIEJIE: return addHuDieJie(chosen);
    default: return;
    }
}

void GeTeView::addZheZhou(bool chosen) {
    // The getter is handed on rather than a number, so the choice has to be recorded before the
    // preview is asked for.
    showDecoration({"zhezhou", "t_2gete/retai/t_zhezhou_", &DataManager::getGeTeZheZhou}, chosen);
}

void GeTeView::addHuDieJie(bool chosen) {
    showDecoration({"hudiejie", "t_2gete/retai/t_hua_", &DataManager::getGeTeHuDieJi}, chosen);
}

void GeTeView::addQunBai(bool chosen) {
    showDecoration({"qunbai", "t_2gete/retai/t_qunbai_", &DataManager::getGeTeQunBai}, chosen);
}

}  // namespace boutique
