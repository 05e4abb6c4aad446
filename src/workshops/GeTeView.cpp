/*
 * Sets up the gothic workshop as data for CaoZuoView, which runs the steps and the touches. What
 * remains here is to build the scene and to put each of the three decorations on its slot of the
 * mannequin, with the variant that DataManager holds.
 */
#include "workshops/GeTeView.h"

#include "workshops/popups/BowPopups.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {
namespace {

// CaoZuoView keeps a reference to this, so it has to outlive the views. The cloth and its front
// and back pieces share one picture prefix. The slots stay hidden until a decoration is shown on
// them.
const WorkshopRecipe kGothic{
    .backdropFile = "t_csb/2_bj.csb",
    .sceneFile = "t_csb/2.csb",
    .dress = {.firstStep = STEP_GETE_BU_SELECT,
              .cloth = "bu",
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
    .decorations = {{create<GeTeZheZhouView>, CAOZUO_GETE_ZHEZHOU},
                    {create<GeTeHuDieJieView>, CAOZUO_GETE_HUDIEJIE},
                    {create<GeTeQunBaiView>, CAOZUO_GETE_QUNBAI}},
};

}  // namespace

GeTeView::GeTeView() : CaoZuoView(kGothic) {}

void GeTeView::onRun() {
    // The scene comes first, so that the base adds its side list to a view that is already built.
    buildScene(STEP_GETE_BU_SELECT);
    CaoZuoView::onRun();
}

void GeTeView::addZheZhou(bool chosen) {
    // The part needs to live only for this call, which reads its name, prefix and getter at once.
    showDecoration({"zhezhou", "t_2gete/retai/t_zhezhou_", &DataManager::getGeTeZheZhou}, chosen);
}

void GeTeView::addHuDieJie(bool chosen) {
    showDecoration({"hudiejie", "t_2gete/retai/t_hua_", &DataManager::getGeTeHuDieJi}, chosen);
}

void GeTeView::addQunBai(bool chosen) {
    showDecoration({"qunbai", "t_2gete/retai/t_qunbai_", &DataManager::getGeTeQunBai}, chosen);
}

}  // namespace boutique
