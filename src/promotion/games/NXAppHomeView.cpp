/*
 * Runs two buttons that lead to the page of more games. The first view also fills a strip with
 * random games, grows it in, and from then on wobbles one slot at a time; a touch picks the button
 * or a slot, and the release opens the page or the slot's game. The second view has the button
 * alone, and inherits the release handler and the cycling frames.
 */
#include "promotion/games/NXAppHomeView.h"

#include <cstdlib>

#include "promotion/games/NXAppView.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kChineseButton = "app_home1_z.png";

}  // namespace

void NXAppHomeView::onRun() {
    loadUI(promotion::asset("nxad_app_home.csb"), ALIGN_LEFT_BOTTOM, SCALE_SMALL, kShortDesignSize);
    if (promotion::isChinese()) ui().sprite("app_btn").setPicture(promotion::asset(kChineseButton));
    addApp(ui().child("app"), true, 0);
    addComeAction();
    addGunDongAction();
}

void NXAppHomeView::addComeAction() {
    Node& strip = ui().child("app");
    // The layout's scale is read before the height is set to 0, as it is the size to grow back to.
    const float scale = strip.scale().x;
    strip.setScale({scale, 0});
    strip.run(sequence(delay(1.5f), scaleTo(0.3f, scale), call([this] { addAction(); })));
}

void NXAppHomeView::addAction() {
    const NodeList slots = ui().child("app").children();
    if (slots.empty()) return;
    // Drawn anew each round: 0.8 seconds of turning and a pause of 1, then the sequence calls this
    // method again, so one slot moves at a time.
    Node& slot = slots[std::rand() % slots.size()];
    slot.run(sequence(rotateTo(0.1f, 10), rotateTo(0.3f, -10), rotateTo(0.3f, 10), rotateTo(0.1f, 0),
                      delay(1), call([this] { addAction(); })));
}

void NXAppHomeView::addGunDongAction() {
    constexpr int kFrames = 4;
    Node& gleam = ui().child("gundong");
    const auto showNextFrame = [this, &gleam] {
        gunDongIndex = (gunDongIndex + 1) % kFrames;
        int index = 0;
        for (Node& frame : gleam.children()) {
            frame.setVisible(index++ == gunDongIndex);
        }
    };
    // The index steps before it is used, so this call shows frame 1 at once; 2, 3 and 0 follow at
    // half-second steps.
    showNextFrame();
    gleam.run(repeatForever(delay(0.5f), call(showNextFrame)));
}

bool NXAppHomeView::onTouchBegan(const Touch& touch) {
    return pickButtonOrSlot({ui().child("app_btn")}, ui().child("app"), touch);
}

void NXAppHomeView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    promotion::playTap();
    isClickNode("app_btn") ? NXAppView::open() : openApp(*getClickNode());
}

void NXAppZhuAnNiuView::onRun() {
    loadUI(promotion::asset("nxad_app_zhuanniu.csb"), ALIGN_NONE, SCALE_SMALL, kShortDesignSize);
    addGunDongAction();
    changeLanguage();
}

void NXAppZhuAnNiuView::changeLanguage() {
    ui().sprite("app_btn").setPicture(
        promotion::asset(promotion::isChinese() ? kChineseButton : "app_home1.png"));
}

bool NXAppZhuAnNiuView::onTouchBegan(const Touch& touch) {
    return pickClickNode({ui().child("app_btn")}, touch);
}

}  // namespace boutique
