/*
 * Plays the opening of a round: a random customer walks in, greets, shows a wish in two bubbles,
 * and the style popup opens. The walk-in leads to the greeting by itself, while the later steps
 * wait for taps on the bubbles. The customer and the wished style are drawn here and stored in
 * DataManager for use outside this view. The review prompt is checked once, together with the
 * customer's entrance.
 */
#include "scenes/hall/DaTingView.h"

#include <cstdlib>

#include "common/DataManager.h"
#include "promotion/games/NXAppDiTuView.h"
#include "promotion/review/PingLunManager.h"
#include "promotion/review/PingLunView.h"
#include "scenes/SpeechBubble.h"
#include "scenes/hall/DaTingXuanZeView.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"

namespace boutique {

using namespace engine;

void DaTingView::onRun() {
    loadBackdrop("t_csb/diannei_bj.csb");
    loadUI("t_csb/diannei.csb", ALIGN_CENTER_BOTTOM, SCALE_SMALL);
    hideChildren(ui().child("guke"));
    hideChildren(ui().child("duihua"));
    runAfter(1.5f, [this] {
        changeStep(STEP_DATING_GUKE_COME);
        addPingLun();
    });
    ui().emplace<NXAppDiTuView>().setPosition({340, 900});
}

void DaTingView::addPingLun() {
    constexpr int kScenesBeforeAsking = 3;
    const PingLunManager& review = PingLunManager::getInstance();
    // Both conditions must hold for the prompt: no rating yet, and a level of at least 3. At level
    // 2 nothing opens.
    if (review.getIsPingFen() || review.getChuXianLevel() < kScenesBeforeAsking) return;
    UiLayer::getInstance().addSUINode(create<PingLunView>(), 0);
}

void DaTingView::decodeStep() {
    switch (currentStep) {
    case STEP_DATING_GUKE_COME: return letCustomerIn();
    case STEP_DATING_DUIHUA_HELLO: return greet();
    case STEP_DATING_DUIHUA_FENGGE: return showWish();
    case STEP_DATING_XUANZE: return offerStyles();
    default: return;
    }
}

void DaTingView::letCustomerIn() {
    // Gives 1, 2 or 3, which serves both as the tag of the customer's node and as the number
    // stored for later scenes.
    const int number = std::rand() % 3 + 1;
    DataManager::getInstance().setGuKe(number);
    Node& customers = ui().child("guke");
    showOnlyTag(customers, number);
    if (Node* customer = customers.findByTag(number)) {
        // The place in the layout is kept as the target before the customer is moved 1210 to the
        // left, out of which the walk starts.
        const Vec2 home = customer->position();
        customer->setX(home.x - 1210);
        // The greeting is the last part of the customer's own sequence, so it cannot begin before
        // the one-second walk is over.
        customer->run(sequence(moveTo(1, home, ease::backOut), goToStep(STEP_DATING_DUIHUA_HELLO)));
    }
}

void DaTingView::greet() {
    bubble::say(greetingBubble(), "dating_1");
    bubble::popIn(greetingBubble());
}

void DaTingView::showWish() {
    bubble::popOut(greetingBubble());
    const int style = std::rand() % 3 + 1;
    // This is the customer's wish. The player's own choice is stored separately, through setFengGe
    // in the popup.
    DataManager::getInstance().setGuKeFengGe(style);

    // Each style has two dresses.
    const char* folder = LanguageManager::getInstance().isChinese() ? "t_diannei/hua/" : "t_diannei/yingwen/";
    // Style 1 gives picture 1 or 2, style 2 gives 3 or 4, and style 3 gives 5 or 6, so the dress
    // fits the style shown in the other bubble.
    dressBubble().firstChild<Sprite>().setPicture(numberedPicture(folder, 2 * style - std::rand() % 2));
    bubble::popIn(dressBubble(), 0.3f);
    showOnlyTag(styleBubble(), style);
    bubble::popIn(styleBubble(), 0.3f);
}

void DaTingView::offerStyles() {
    bubble::popOut(dressBubble());
    bubble::popOut(styleBubble());
    addSUINode(create<DaTingXuanZeView>(), 0);
}

bool DaTingView::onTouchBegan(const Touch& touch) {
    return pickClickNode(bubble::tappable({greetingBubble(), dressBubble(), styleBubble()}), touch);
}

void DaTingView::onTouchEnded(const Touch&) {
    bubble::playTapSound();
    // A tap on the greeting leads to the wish; a tap on either of the two wish bubbles opens the
    // choice of styles.
    changeStep(isClickNode("duihua1") ? STEP_DATING_DUIHUA_FENGGE : STEP_DATING_XUANZE);
}

}  // namespace boutique
