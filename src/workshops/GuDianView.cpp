/*
 * Sets up the classical workshop, which cuts two cloths: first a shirt, then the dress. CaoZuoView
 * does the drawing and cutting for both, and cutting() tells it which cloth the current step is
 * about. The steps that only this workshop has, the choice of a style, the shirt's popup and the
 * change of scene between the cloths, are handled here before the rest go to the base.
 */
#include "workshops/GuDianView.h"

#include "framework/effects/EffectManager.h"
#include "workshops/BenchPicker.h"
#include "workshops/popups/BowPopups.h"
#include "workshops/popups/FeedPopup.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {
namespace {

// Its only line has no piece pictures, so layOutLines leaves the piece with the picture it already
// has.
const Cutting kShirt{
    .firstStep = STEP_GUDIAN_YANGSHI_SELECT,
    .cloth = "bu_chenshan",
    .checkpoints = "hit_chenshan",
    .lines = {{"xian_chenshan", "t_3gudian/zhizuo/t_chenyi_0.png", "t_3gudian/zhizuo/t_chenyi_2.png",
               "jianhao_chenshan", nullptr}},
    .animation = "t_csb/3_chenshan_jiandao_animate.csb",
    .seconds = 2,
};

const WorkshopRecipe kClassical{
    .backdropFile = "t_csb/3_bj.csb",
    .sceneFile = "t_csb/3.csb",
    .dress = {.firstStep = STEP_GUDIAN_BU_SELECT,
              .cloth = "bu",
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
    .decorations = {{create<GuDianZheZhouView>, CAOZUO_GUDIAN_ZHEZHOU},
                    {create<GuDianHuDieJieView>, CAOZUO_GUDIAN_HUDIEJIE},
                    {create<GuDianQunBaiView>, CAOZUO_GUDIAN_QUNBAI}},
};

}  // namespace

GuDianView::GuDianView() : CaoZuoView(kClassical) {}

const Cutting& GuDianView::cutting() const {
    // The order of the steps decides: those before the choice of fabric belong to the shirt, and
    // that choice and those after it to the dress.
    return currentStep < STEP_GUDIAN_BU_SELECT ? kShirt : kClassical.dress;
}

void GuDianView::onRun() {
    buildScene(STEP_GUDIAN_YANGSHI_SELECT);
    // buildScene hides only the dress's lines and pieces, as it knows no cloth but the recipe's.
    hideLinesAndPieces(kShirt);
    CaoZuoView::onRun();
}

void GuDianView::onExit() {
    // The base wipes only the dress, so the shirt's drawn lines have to go here.
    wipeLines(kShirt);
    CaoZuoView::onExit();
}

// The steps caught here return without reaching the base, so they neither read ahead for a popup
// nor let go of earlier pictures.
void GuDianView::decodeStep() {
    switch (currentStep) {
    case STEP_GUDIAN_YANGSHI_SELECT: emplace<GuDianYangShiView>(); return;
    case STEP_GUDIAN_CHENSHAN_VIEW: return addSUINode(create<GuDianChenShanView>(), 0);
    case STEP_GUDIAN_ZHUANCHANG:
        EffectManager::getInstance().addZhuanChang();
        // The fabric is offered two seconds after the transition starts, and from that step on
        // cutting() returns the dress.
        return run(sequence(delay(2), goToStep(STEP_GUDIAN_BU_SELECT)));
    default: return CaoZuoView::decodeStep();
    }
}

void GuDianView::addZheZhou(bool chosen) {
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
