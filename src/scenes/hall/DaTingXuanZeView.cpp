/*
 * Offers the styles over a grey layer and takes the player to the matching workshop. The tag of
 * the tapped node is the style: it is saved in DataManager and, after a second for the sound and
 * effects, decides which scene opens. The change is dropped if the hall is no longer the current
 * scene by then.
 */
#include "scenes/hall/DaTingXuanZeView.h"

#include "common/DataManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "shell/LanguageManager.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

// Pairs a title node with the number of its English picture. The two differ in order: "title2"
// takes picture 5 and "title5" takes picture 2.
constexpr std::pair<const char*, int> kEnglishLettering[] = {
    {"title1", 1}, {"title2", 5}, {"title3", 4}, {"title4", 3}, {"title5", 2}};

void goToWorkshop(int style) {
    ScreenManager& screen = ScreenManager::getInstance();
    // The player may have gone home meanwhile; the hall then plays on under the loading cover.
    if (screen.currentScene != SCENE_DATING) return;
    // A style that matches none of the three constants leaves the player in the hall.
    if (style == FENGGE_TIANMEI) screen.changeScene(SCENE_TIANMEI, true);
    if (style == FENGGE_GETE) screen.changeScene(SCENE_GETE, true);
    if (style == FENGGE_GUDIAN) screen.changeScene(SCENE_GUDIAN, true);
}

}  // namespace

void DaTingXuanZeView::onRun() {
    addGrayLayer();
    loadUI("t_csb/diannei_xuanze.csb", ALIGN_CENTER, SCALE_SMALL);
    if (LanguageManager::getInstance().isChinese()) return;
    for (const auto& [title, number] : kEnglishLettering) {
        ui().sprite(title).setPicture(numberedPicture("t_diannei/yingwen/xuanze_", number));
    }
}

bool DaTingXuanZeView::onTouchBegan(const Touch& touch) {
    pickClickNode(ui().child("xuanze").children(), touch);
    // The touch is claimed even if no style was hit; onTouchEnded then finds no choice and leaves
    // the popup open.
    return true;
}

void DaTingXuanZeView::onTouchEnded(const Touch&) {
    Node* choice = getClickNode();
    if (!choice) return;
    SoundManager::getInstance().playEffect("t_diannei/xuanze.mp3");
    ParManager::getInstance().addParticle("t_diannei/2xuanxiang.plist", *choice);
    EffectManager::getInstance().playToFlatToInit(*choice, 1, 1);
    DataManager::getInstance().setFengGe(choice->tag());
    clearEvent(true);
    // The tag is copied into the callback, so the delayed call depends neither on the node nor on
    // this view.
    runAfter(1, [style = choice->tag()] { goToWorkshop(style); });
}

}  // namespace boutique
