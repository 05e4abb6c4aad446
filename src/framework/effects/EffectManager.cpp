/*
 * Builds short animations from scale, move, rotate and fade actions, and runs them on the caller's
 * node or on a cover over the whole window. No state is kept here: a running effect lives in its
 * node's actions. The effects that set the scale stop earlier actions first, except for the
 * endless and the swelling ones, which run beside them.
 */
#include "framework/effects/EffectManager.h"

#include <cstdlib>

#include "shell/Layers.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

/// A design width beyond the node, on the side that is nearer to it.
Vec2 offstage(const Node& node) {
    // For a design width W, a node at 0.75 W goes to 1.75 W and one at 0.25 W to -0.75 W.
    const bool isOnRight = node.position().x >= kDesignSize.width / 2;
    return node.position() + Vec2{isOnRight ? kDesignSize.width : -kDesignSize.width, 0};
}

Node& addCover(const std::string& picture, int opacity) {
    Node& cover = EffectLayer::getInstance().add(stretchedOverWindow(picture), EffectLayer::kCoverZ);
    cover.setOpacity(opacity);
    return cover;
}

}  // namespace

// From a rest of 1 the scale goes to (1.1, 0.7), then (0.9, 1.1), then back to 1, in 0.3 s.
Action EffectManager::pressBounce(Vec2 rest) {
    return sequence(scaleTo(0.1f, {1.1f * rest.x, 0.7f * rest.y}),
                    scaleTo(0.1f, {0.9f * rest.x, 1.1f * rest.y}), scaleTo(0.1f, rest));
}

void EffectManager::playToFlatToInit(Node& node, float sx, float sy) {
    node.stopActions();
    node.run(pressBounce({sx, sy}));
}

void EffectManager::playBySmallToBig(Node& node, float sx, float sy) {
    node.stopActions();
    // Starts from nothing, whatever scale the stopped actions had left.
    node.setScale(0);
    node.run(scaleTo(0.5f, {sx, sy}, ease::backOut));
}

void EffectManager::playByBigToSmall(Node& node, float sx, float sy) {
    node.setScale({sx, sy});
    removeToBigUI(node);
}

void EffectManager::addToBigUI(Node& node) {
    node.setVisible(true);
    playBySmallToBig(node, 1, 1);
}

// The node ends at scale 0 but keeps its parent and its visible flag.
void EffectManager::removeToBigUI(Node& node) {
    node.stopActions();
    node.run(scaleTo(0.5f, 0, ease::backIn));
}

void EffectManager::playScale(Node& node, float sx, float sy) {
    node.run(repeatForever(scaleTo(0.5f, Vec2{sx, sy} * 0.9f), scaleTo(0.5f, Vec2{sx, sy} * 1.1f)));
}

void EffectManager::playShake(Node& node) {
    node.run(repeatForever(rotateTo(0.5f, -15), rotateTo(0.5f, 15)));
}

void EffectManager::playJump(Node& node, int count) {
    node.run(count == 0 ? repeatForever(jump(0.5f, 50)) : repeat(count, jump(0.5f, 50)));
}

void EffectManager::addToolEffect(Node& node) {
    SoundManager::getInstance().playAddTool();
    // Has to be read before the node is moved offstage, as it is where the slide ends.
    const Vec2 home = node.position();
    node.setVisible(true);
    node.setPosition(offstage(node));
    node.run(sequence(moveTo(0.6f, home, ease::backOut), change([this](Node& tool) { playShake(tool); })));
}

void EffectManager::removeToolEffect(Node& node) {
    node.run(sequence(moveTo(1, offstage(node), ease::backOut), hide()));
}

void EffectManager::addDuiGou(Node& node) {
    Sprite& tick = node.emplace<Sprite>("duigou.png");
    tick.setName("duigou");
    tick.setAnchor({0.5f, 0});
    tick.setPosition(node.size().at({0.5f, 0}));
    playToFlatToInit(tick, 1, 1);
}

void EffectManager::addZhaYan(Node& node) {
    // The picture is hidden for 1.5, 1.6 or 1.7 s and shown for 0.1 s. The pause is drawn once per
    // call, so nodes can blink out of step, but each keeps its own rhythm.
    node.run(repeatForever(hide(), delay(1.5f + std::rand() % 3 / 10.f), show(), delay(0.1f)));
}

void EffectManager::addPinTu(Node& node, float sx, float sy) {
    // The shrinking and the two half turns both last 0.6 s, so they end together.
    node.run(sequence(scaleTo(0.5f, Vec2{sx, sy} * 1.2f), delay(0.2f),
                      together(scaleTo(0.6f, {sx, sy}), sequence(rotateTo(0.3f, 180), rotateTo(0.3f, 360)))));
}

void EffectManager::addZhuanChang() {
    // The cover removes itself after 2 s in all; no one else has to.
    addCover("hei.png", 0).run(sequence(fadeTo(0.5f, 255), delay(1), fadeTo(0.5f, 0), removeSelf()));
}

void EffectManager::addPrintScreen() {
    SoundManager::getInstance().playEffect("printscreen/xiangji.mp3");
    addCover("printscreen/effect.png", 100)
        .run(sequence(repeat(2, sequence(fadeTo(0.05f, 255), fadeTo(0.05f, 100))), removeSelf()));
}

}  // namespace boutique
