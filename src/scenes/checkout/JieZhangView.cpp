#include "scenes/checkout/JieZhangView.h"

#include <algorithm>
#include <cstdlib>

#include "common/DataManager.h"
#include "framework/effects/HeadManager.h"
#include "framework/effects/ParManager.h"
#include "scenes/SpeechBubble.h"
#include "shell/ButtonLayer.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kChimes = "lizilingling.mp3";
constexpr float kCoinSeconds = 1;
constexpr int kPleasingScore = 70;
/// Seconds after she pays by which the coins have surely gone and she has left a window of the usual shapes.
constexpr float kGoneSeconds = kCoinSeconds + 0.5f;
/// The longest that she takes to walk out of a window however wide. The hall's pictures are read once she
/// has gone, and the hall comes a second later.
constexpr float kLongestWalk = 2;
/// Beyond the window's edge, where she has surely left it.
constexpr float kOutOfView = 1;

/// A line has `variants` pleased texts, followed by as many disappointed ones.
void speak(Node& speechBubble, const std::string& keyPrefix, int variants) {
    const int first = DataManager::getInstance().getFen() >= kPleasingScore ? 1 : variants + 1;
    bubble::say(speechBubble, keyPrefix + std::to_string(first + std::rand() % variants));
    bubble::popIn(speechBubble);
}

void addGlitter(Node& coin) {
    ParManager::getInstance().addNodeParticle("particle/huazhuang/particle_bi.plist", coin).setZ(-1);
}

}  // namespace

void JieZhangView::onRun() {
    loadBackdrop("t_csb/jiezhang_bj.csb");
    loadUI("t_csb/jiezhang.csb", ALIGN_CENTER_BOTTOM, SCALE_SMALL);
    ButtonLayer::getInstance().setNextVisible(false);
    dressCustomer();
    customer().setVisible(false);
    for (const char* group : {"qian", "duihua", "jiage"}) {
        hideChildren(ui().child(group));
    }
    run(sequence(delay(1.5f), goToStep(STEP_JIEZHANG_REN_COME)));
}

void JieZhangView::decodeStep() {
    switch (currentStep) {
    case STEP_JIEZHANG_REN_COME: return letCustomerCome();
    case STEP_JIEZHANG_DUIHUA_1: return sayFirstLine();
    case STEP_JIEZHANG_DUIHUA_2: return saySecondLine();
    case STEP_JIEZHANG_QIAN_SHOW: return layOutCoins();
    case STEP_JIEZHANG_QIAN_CLICK: return pointAtCoins();
    case STEP_JIEZHANG_SHOUYINJI: return ringUp();
    case STEP_JIEZHANG_END: return finish();
    default: return;
    }
}

void JieZhangView::letCustomerCome() {
    const Vec2 home = customer().position();
    customer().setVisible(true);
    customer().setX(home.x - kDesignSize.width);
    customer().run(sequence(moveTo(1, home), goToStep(STEP_JIEZHANG_DUIHUA_1)));
}

void JieZhangView::sayFirstLine() {
    speak(firstBubble(), "jiezhang1_", 3);
}

void JieZhangView::saySecondLine() {
    bubble::popOut(firstBubble());
    speak(secondBubble(), "jiezhang2_", 2);
}

void JieZhangView::layOutCoins() {
    bubble::popOut(secondBubble());
    for (Node& coin : coins()) {
        const Vec2 home = coin.position();
        coin.setVisible(true);
        coin.setPosition(customer().position());
        coin.setScale(0);
        addGlitter(coin);
        coin.run(sequence(together(jumpTo(kCoinSeconds, home, 150), scaleTo(kCoinSeconds, 0.5f)),
                          change([](Node& landed) { landed.removeAllChildren(); })));
    }
    chimeUntil(STEP_JIEZHANG_QIAN_CLICK);
}

void JieZhangView::pointAtCoins() {
    if (const NodeList all = coins(); all.size() >= 3) {
        HeadManager::getInstance().addClickHead(all[2], HEADPOSITION_CENTER);
    }
}

void JieZhangView::ringUp() {
    const float walk = walkOff();
    // She may still be in a wide window when the end begins.
    runAfter(std::max(walk, kGoneSeconds), [this] {
        letGoOfWhatHasGone();
        ScreenManager& screen = ScreenManager::getInstance();
        if (screen.currentScene == SCENE_JIEZHANG) screen.readAheadForTheNextScene();
    });
    const Vec2 till = ui().child("shouyinji").position();
    for (Node& coin : coins()) {
        addGlitter(coin);
        coin.run(together(moveTo(kCoinSeconds, till), scaleTo(kCoinSeconds, 0)));
    }
    showPrice();
    chimeUntil(STEP_JIEZHANG_END);
}

float JieZhangView::walkOff() {
    Node& her = customer();
    // She walks a design's width at least, and on until nothing of her is left in the window.
    const Rect shown = shownArea(her).value_or(her.worldBox());
    const float toTheEdge =
        (windowSize().width - shown.left()) / ScreenManager::getScreenNodeScaleX(*her.parent());
    const float way = std::max(kDesignSize.width, toTheEdge + kOutOfView);
    const float seconds = std::min(way / kDesignSize.width, kLongestWalk);
    her.run(moveBy(seconds, {way, 0}));
    return seconds;
}

void JieZhangView::showPrice() {
    const int number = std::min(DataManager::getInstance().getFen() / 20 + 1, 5);
    Node& tags = ui().child("jiage");
    showOnlyTag(tags, number);
    if (Node* tag = tags.findByTag(number)) {
        tag->setScale(0);
        tag->run(sequence(delay(0.9f), scaleTo(0.3f, 1)));
    }
}

void JieZhangView::chimeUntil(GAME_STEP next) {
    SoundManager::getInstance().playLoopEffect(kChimes);
    run(sequence(delay(kCoinSeconds), call([] { SoundManager::getInstance().stopLoopEffect(kChimes); }),
                 goToStep(next)));
}

void JieZhangView::finish() {
    emplace<StepEndView>();
    runAfter(2, [] {
        // The player may have pressed a button of the bar; the view then plays on under the loading cover.
        ScreenManager& screen = ScreenManager::getInstance();
        if (screen.currentScene == SCENE_JIEZHANG) screen.changeScene(SCENE_DATING, false);
    });
}

void JieZhangView::letGoOfWhatHasGone() {
    customer().setVisible(false);
    letGoOfPictures(customer());
    letGoOfPictures(ui().child("duihua"));
    letGoOfPictures(ui().child("qian"));
    for (Node& tag : ui().child("jiage").children()) {
        if (!tag.isVisible()) letGoOfPictures(tag);
    }
    Texture::dropUnheld();
}

bool JieZhangView::onTouchBegan(const Touch& touch) {
    if (currentStep == STEP_JIEZHANG_QIAN_CLICK && pickClickNode(coins(), touch)) {
        HeadManager::getInstance().removeClickHead();
        return true;
    }
    return pickClickNode(bubble::tappable({secondBubble(), firstBubble()}), touch);
}

void JieZhangView::onTouchEnded(const Touch&) {
    if (currentStep == STEP_JIEZHANG_QIAN_CLICK) return changeStep(STEP_JIEZHANG_SHOUYINJI);
    bubble::playTapSound();
    changeStep(isClickNode("duihua2") ? STEP_JIEZHANG_DUIHUA_2 : STEP_JIEZHANG_QIAN_SHOW);
}

}  // namespace boutique
