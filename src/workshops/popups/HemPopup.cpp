/*
 * Sews a hem by letting the player pull the machine to the left, with sound, rocking and scraps
 * running while it is held. Letting go at or beyond `kHemEnd` finishes the seam, and from then on
 * only "close" can be picked.
 */
#include "workshops/popups/HemPopup.h"

#include "framework/views/Marks.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

void HemPopup::onRun() {
    WorkshopPopup::onRun();
    part("qunbai").setOpacity(marks::kPending);
    part("close").setVisible(false);
}

bool HemPopup::onTouchBegan(const Touch& touch) {
    pickClickNode({part(isSewn_ ? "close" : "fengrenji")}, touch);
    if (isClickNode("fengrenji")) {
        addAction();
        lastTouch = touch.location;
    }
    return true;
}

void HemPopup::onTouchMoved(const Touch& touch) {
    if (!isClickNode("fengrenji")) return;
    const float way = ui().toLocal(touch.location).x - ui().toLocal(lastTouch).x;
    // Returning before `lastTouch` is updated makes the machine wait for the finger. Pulled from
    // 500 to 480 it moves by 20; back at 490 it stays, and at 470 it moves 10 more.
    if (way > 0) return;
    for (const char* name : {"fengrenji", "fengrenji1", "fengrenji2"}) {
        part(name).setX(part(name).position().x + way);
    }
    lastTouch = touch.location;
}

void HemPopup::onTouchEnded(const Touch&) {
    if (isClickNode("close")) return close();
    if (!isClickNode("fengrenji")) return;
    removeAction();
    // The motor is stopped first, because `stopActions` would also end the glide that `addEnd`
    // starts.
    if (part("fengrenji").position().x <= kHemEnd) addEnd();
}

void HemPopup::addAction() {
    ParManager::getInstance()
        .addNodeParticle("t_1tianmei/5buliao.plist", part("fengrenji1"))
        .setPosition({-121, -4});
    part("fengrenji").run(repeatForever(rotateTo(0.2f, -7), rotateTo(0.2f, 0)));
    SoundManager::getInstance().playLoopEffect(kMachineSound);
}

void HemPopup::removeAction() {
    SoundManager::getInstance().stopLoopEffect(kMachineSound);
    // The scraps hang on "fengrenji1", and anything else added under that node would go with them.
    part("fengrenji1").removeAllChildren();
    part("fengrenji").stopActions();
    // Stopping the rocking midway can leave the machine tilted.
    part("fengrenji").setRotation(0);
}

void HemPopup::addEnd() {
    isSewn_ = true;
    // A machine pulled on past the end of the seam glides back to it, so that it rests on the board.
    const float overshoot = kHemEnd - part("fengrenji").position().x;
    // Let go at 240, the machine has 16 too many, so all three parts glide 16 to the right.
    for (const char* name : {"fengrenji", "fengrenji1", "fengrenji2"}) {
        part(name).run(moveBy(0.3f, {overshoot, 0}, ease::sineOut));
    }
    finishSeam("qunbai");
}

}  // namespace boutique
