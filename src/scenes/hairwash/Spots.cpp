/*
 * Moves the blobs and drops of the hair wash through their states, which are kept in the nodes
 * themselves: opacity for pending or applied, the tag for wet. layMarks gives a group a hidden
 * sibling with one mark for each spot, showMarks reveals those of pending spots, and applyCream
 * and lather clear a spot's mark again. A spot and its mark are paired by position in their groups
 * alone, so neither group's children may be reordered, added to or removed from once the marks are
 * laid.
 */
#include "scenes/hairwash/Spots.h"

#include <cstdlib>

#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "framework/views/Marks.h"
#include "shell/SoundManager.h"

namespace boutique::spots {

using namespace engine;

namespace {

// A group "shui" gets "shui_marks" beside it. Groups of the same name under different parents
// don't clash, since the search starts at the group's own parent.
std::string marksName(const Node& group) {
    return group.name() + "_marks";
}

/// The mark laid under the spot, if its group has marks.
Node* markOf(const Node& spot) {
    const Node& group = *spot.parent();
    const Node* marks = group.parent()->find(marksName(group));
    if (!marks) return nullptr;
    const NodeList all = marks->children();
    // Walks both groups in step: the third spot belongs to the third mark.
    auto mark = all.begin();
    for (const Node& each : group.children()) {
        if (&each == &spot) return &mark->get();
        ++mark;
    }
    return nullptr;
}

void clearMark(const Node& spot) {
    if (Node* mark = markOf(spot)) {
        // Ends the endless pulse and a fade-in that may still be running, which would work against
        // the fade-out.
        mark->stopActions();
        mark->run(sequence(fadeTo(0.2f, 0), hide()));
    }
}

}  // namespace

bool isPending(const Node& spot) {
    return marks::isPending(spot);
}

bool isApplied(const Node& spot) {
    return marks::isDone(spot);
}

bool isWet(const Node& drop) {
    return drop.tag() > 0;
}

void layMarks(Node& group, const std::string& picture) {
    Node& marks = group.parent()->emplace<Node>();
    marks.setName(marksName(group));
    marks.setPosition(group.position());
    marks.setVisible(false);
    for (const Node& spot : group.children()) {
        marks.emplace<Sprite>(picture).setPosition(spot.position());
    }
    // The spots cover their marks.
    group.setZ(group.z());
}

void showMarks(const Node& group) {
    // layMarks must have run for this group before.
    Node& marks = group.parent()->child(marksName(group));
    marks.setVisible(true);
    const NodeList all = marks.children();
    auto mark = all.begin();
    for (const Node& spot : group.children()) {
        Node& shown = *mark++;
        shown.setVisible(isPending(spot));
        // A mark whose spot is already dealt with stays hidden and gets no animation.
        if (!shown.isVisible()) continue;
        shown.setOpacity(0);
        shown.run(fadeTo(0.4f, 255));
        shown.run(repeatForever(scaleTo(0.6f, 1.1f, ease::sineInOut), scaleTo(0.6f, 1, ease::sineInOut)));
    }
}

void applyCream(Node& spot) {
    clearMark(spot);
    spot.setOpacity(marks::kDone);
    EffectManager::getInstance().playToFlatToInit(spot, 1.3f, 1.3f);
    SoundManager::getInstance().playClickToolDouDou();
}

void lather(Node& spot) {
    clearMark(spot);
    spot.setOpacity(marks::kDone);
    EffectManager::getInstance().playBySmallToBig(spot, 1, 1);
    // About one spot in three gives off bubbles.
    if (std::rand() % 3 == 0)
        ParManager::getInstance().addNodeParticle("t_huazhuang/particle_paopao.plist", spot);
    SoundManager::getInstance().playClickToolDouDou();
}

void rinse(Node& spot) {
    // The spot stops counting as applied at once, not only when the fade is over.
    spot.setOpacity(marks::kBusy);
    spot.run(fadeTo(0.3f, 0));
    spot.removeAllChildren();
}

void startDripping(Node& drop) {
    const Vec2 home = drop.position();
    // Gives 0.5 to 0.9 seconds, so that the drops fall out of step: a remainder of 3 makes 0.8.
    const float seconds = 0.5f + std::rand() % 5 / 10.f;
    drop.setOpacity(marks::kDone);
    // It never fades so far that it would count as pending again.
    drop.run(
        repeatForever(together(fadeTo(seconds, marks::kPending + 1), moveTo(seconds, home - Vec2{0, 100})),
                      place(home), change([](Node& fallen) { fallen.setOpacity(marks::kDone); })));
}

void blowAway(Node& drop) {
    // isWet turns false right away, while the drop is still flying off.
    drop.setTag(0);
    // The endless drip would otherwise keep putting the drop back home at full opacity.
    drop.stopActions();
    drop.setOpacity(marks::kDone);
    drop.run(together(moveBy(0.5f, {-100, -100}), fadeTo(0.5f, 0)));
}

}  // namespace boutique::spots
