/*
 * Slides a veil, a speaker and a speech bubble over the hair wash, and moves the parent scene on
 * once the speech is tapped away. addDuiHua brings the three in, and a tap on the veil starts
 * removeDuiHua, which sends them out again. The last action of the speaker's slide calls finish,
 * which picks the next step from the scene's current one and takes the view out of the tree.
 */
#include "scenes/hairwash/XiFaDuiHuaView.h"

#include "scenes/SpeechBubble.h"
#include "scenes/hairwash/XiFaView.h"

namespace boutique {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 1;

void slideIn(Node& node, float way) {
    const Vec2 home = node.position();
    node.setVisible(true);
    // The layout position is read into home before this shift, so the move ends exactly where the
    // layout put the node, whatever way is.
    node.setX(home.x + way);
    node.run(moveTo(kSlideSeconds, home));
}

/// Waits for the bubble to shrink first.
Action slideOut(float way) {
    return sequence(delay(0.3f), moveBy(kSlideSeconds, {way, 0}));
}

}  // namespace

void XiFaDuiHuaView::onRun() {
    hideChildren(loadUI("t_csb/xifa_duihua.csb", ALIGN_CENTER_BOTTOM, SCALE_SMALL));
}

void XiFaDuiHuaView::addDuiHua(int line) {
    // The veil is exactly as wide as the window, so its own width takes it out of sight.
    veil().setScale({windowSize().width / veil().size().width / ui().scale().x, veil().scale().y});
    slideIn(veil(), veil().box().size.width);
    slideIn(manager(), kDesignSize.width);
    bubble::say(speech(), "xifa_" + std::to_string(line));
    bubble::popIn(speech(), kSlideSeconds);
}

void XiFaDuiHuaView::removeDuiHua() {
    bubble::popOut(speech());
    veil().run(slideOut(veil().box().size.width));
    // finish hangs on the manager's own sequence, so it runs after 0.3 + 1 = 1.3 seconds, when the
    // slide is over.
    manager().run(sequence(slideOut(kDesignSize.width), call([this] { finish(); })));
}

void XiFaDuiHuaView::finish() {
    if (auto* scene = dynamic_cast<XiFaView*>(parent())) {
        // At most one of these two changes happens per speech: the first leads to
        // STEP_XIFA_REN_CLICK, which the second does not match.
        if (scene->currentStep == STEP_XIFA_DUIHUA_START) scene->changeStep(STEP_XIFA_REN_CLICK);
        if (scene->currentStep == STEP_XIFA_SHANLIANG) scene->changeStep(STEP_XIFA_END);
    }
    manager().setVisible(false);
    removeFromParent();
}

bool XiFaDuiHuaView::onTouchBegan(const Touch& touch) {
    // The old pick must go first, because pickClickNode is skipped while the bubble is not
    // tappable and onTouchEnded would otherwise act on an earlier touch.
    setClickNode(nullptr);
    if (!bubble::tappable({speech()}).empty()) pickClickNode({veil()}, touch);
    return true;
}

void XiFaDuiHuaView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    bubble::playTapSound();
    removeDuiHua();
}

}  // namespace boutique
