/*
 * Plays the award of the stars and then waits for the next button. addFen shows the earned stars
 * and launches each, settle tidies up where a star lands, and cheer follows two seconds after the
 * launch. The chimes loop from addFen until cheer, so the two must stay paired.
 */
#include "scenes/scoring/PingFenEndView.h"

#include <cstdlib>

#include "common/DataManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kChimes = "lizilingling.mp3";

// Tag 1 needs no points and each further tag 20 more: a score of 54 reaches the 40 of tag 3 but
// not the 60 of tag 4.
bool isEarned(const Node& star) {
    return DataManager::getInstance().getFen() >= 20 * (star.tag() - 1);
}

}  // namespace

void PingFenEndView::onRun() {
    addGrayLayer();
    loadUI("t_csb/pingfen_end.csb", ALIGN_CENTER, SCALE_SMALL);
    hideChildren(ui().child("xing"));
    runAfter(0.5f, [this] { addFen(); });
}

void PingFenEndView::addFen() {
    SoundManager::getInstance().playLoopEffect(kChimes);
    for (Node& star : ui().child("xing").children()) {
        star.setVisible(isEarned(star));
        if (star.isVisible()) launch(star);
    }
    runAfter(2, [this] { cheer(); });
}

void PingFenEndView::launch(Node& star) {
    constexpr float kLeap = 340;
    ParManager::getInstance().addNodeParticle("t_1tianmei/4huabi.plist", star);
    const Vec2 home = star.position();
    const Vec2 aside = home + Vec2{std::rand() % 2 == 1 ? -kLeap : kLeap, 0};
    // The negative height bends the way home downwards, so that out and back make a loop.
    star.run(sequence(jumpTo(0.7f, aside, kLeap), jumpTo(0.7f, home, -kLeap)));
    // Runs beside the leap: the growth lasts the same 1.4 seconds, and the star settles after 2.1.
    star.run(sequence(scaleTo(1.4f, 2), scaleTo(0.3f, 1), rotateTo(0.2f, 180), rotateTo(0.2f, 360),
                      change([this](Node& landed) { settle(landed); })));
}

void PingFenEndView::settle(Node& star) {
    star.removeAllChildren();
    if (Node* slot = ui().child("xing_hui").findByTag(star.tag())) slot->setVisible(false);
}

void PingFenEndView::cheer() {
    SoundManager::getInstance().stopLoopEffect(kChimes);
    SoundManager::getInstance().playEffect("hecai.mp3");
    Node& confetti = ParManager::getInstance().addNodeParticle("particle/jieshu/3tongguan.plist", *this);
    confetti.setPosition(windowSize().at({0.5f, 1}));
    confetti.setScale(smallScale());
}

bool PingFenEndView::onTouchBegan(const Touch& touch) {
    pickClickNode({ui().child("next")}, touch);
    // Takes the touch even off the button, so onTouchEnded must check for a picked node.
    return true;
}

void PingFenEndView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    EffectManager::getInstance().playToFlatToInit(*getClickNode(), 1, 1);
    ScreenManager::getInstance().changeScene(SCENE_JIEZHANG, true);
}

}  // namespace boutique
