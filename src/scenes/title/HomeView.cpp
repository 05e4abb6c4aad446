/*
 * Shows the title with its side views, then plays the opening timeline and moves on to endless
 * idle animations. A touch on the start button runs through onTouchEnded to onStart, which changes
 * the scene after a short wait.
 */
#include "scenes/title/HomeView.h"

#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "promotion/games/NXAppHomeView.h"
#include "promotion/privacy/YinSiZhengCeView.h"
#include "promotion/review/RateUsView.h"
#include "shell/LanguageViews.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

void HomeView::onRun() {
    loadBackdrop("t_csb/kaichang_bj.csb");
    loadUI(kSceneFile, ALIGN_CENTER, SCALE_SMALL);
    emplace<NXAppHomeView>();
    emplace<RateUsView>();
    emplace<YinSiZhengCeShuPingView>();
    emplace<LanguagePaoPaoView>();
    runAfter(1.5f, [this] { addStartAction(); });
}

void HomeView::addStartAction() {
    // The timeline is read from the same file as the layout that it moves. The idle animations
    // begin one second after it starts.
    ui().run(ReaderManager::getActionFromStudio(kSceneFile, false));
    ui().runAfter(1, [this] {
        ParManager::getInstance().addParticle("t_kaichang/1timu.plist", ui().child("title"));
        addAction();
    });
}

void HomeView::addAction() {
    ui().child("title").run(
        repeatForever(delay(5), rotateTo(0.1f, -20), rotateTo(0.2f, 20), rotateTo(0.1f, 0)));
    ui().child("start").run(repeatForever(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.1f)));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    // A touch that misses the button is refused here, so onTouchEnded need not check what was hit.
    return pickClickNode({ui().child("start")}, touch);
}

void HomeView::onTouchEnded(const Touch&) {
    clearEvent(true);
    onStart();
}

void HomeView::onStart() {
    Node& start = ui().child("start");
    SoundManager::getInstance().playEffect("sound/kaichang/kaishi.mp3");
    ParManager::getInstance().addParticle("particle/kaichang/particle_ks.plist", start);
    EffectManager::getInstance().playToFlatToInit(start, 1, 1);
    start.runAfter(2, [] { ScreenManager::getInstance().changeScene(SCENE_DATING, true); });
}

}  // namespace boutique
