/*
 * Puts hands and marks on the effect layer to point at nodes elsewhere in the scene. Each kind has
 * a name of its own, and that name is the only record of it: adding sets it, and showing, hiding
 * and removing look it up. Points are turned into world space once, when a hint is added, so a
 * hint does not follow a target that moves later.
 */
#include "framework/effects/HeadManager.h"

#include "engine/scene/ParticleSystem.h"
#include "framework/views/Marks.h"
#include "shell/Layers.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kTapHint = "click_head";
constexpr const char* kDragHint = "move_head";
constexpr const char* kCircleHint = "circle_head";
constexpr const char* kGuideMark = "tishiquan_head";

EffectLayer& layer() {
    return EffectLayer::getInstance();
}

// Gives every hint its name, place and scale before it joins the layer. Callers may override the
// scale afterwards.
template <class T>
T& addHint(std::shared_ptr<T> hint, const char* name, Vec2 point) {
    hint->setName(name);
    hint->setPosition(point);
    hint->setScale(smallScale());
    return layer().add(std::move(hint), EffectLayer::kHintZ);
}

// Anchored at its top left corner, so that this corner lies on the point.
Node& addDraggingHand(const char* name, Vec2 point) {
    Node& hand = addHint(create<Sprite>("head_move.png"), name, point);
    hand.setAnchor({0, 1});
    return hand;
}

// The target's tag is copied to the mark, which is how `removeGuideHead(target)` finds it again.
// Targets that share a tag can't be told apart there.
Node& addMark(NodePtr made, const Node& target, Vec2 point) {
    Node& mark = addHint(std::move(made), kGuideMark, point);
    mark.setTag(target.tag());
    return mark;
}

/// The world point at an offset from the node's position.
Vec2 besideNode(const Node& node, Vec2 offset) {
    // A position counts in the parent's space. Without a parent it is taken as a world point
    // already.
    return node.parent() ? node.parent()->toWorld(node.position() + offset) : node.position() + offset;
}

Vec2 fractionOf(const Node& node, HEADPOSITION where) {
    switch (where) {
    case HEADPOSITION_LEFTBOTTOM: return {0, 0};
    case HEADPOSITION_RIGHT: return {1, 0.5f};
    case HEADPOSITION_CENTER: return kCenter;
    // HEADPOSITION_NODE ends here. The caller subtracts the anchor again, which leaves no offset:
    // the hint points at the node's position.
    default: return node.anchor();
    }
}

// Each leg takes the same time, however long it is, so the hand is faster on longer legs.
Action followForever(const std::vector<Vec2>& path, float secondsPerLeg) {
    std::vector<Action> legs;
    for (const Vec2 point : path) {
        legs.push_back(moveTo(secondsPerLeg, point));
    }
    return repeatForever(sequence(std::move(legs)));
}

}  // namespace

void HeadManager::addClickHead(const Node& target, HEADPOSITION where) {
    removeClickHead();
    removeMoveHead();
    removeGuideHead();

    // The size as scaled on screen. A target 200 wide at scale 0.5 with its anchor in the middle
    // shows 100 wide, so its right edge is (1 - 0.5) * 100 = 50 from its position.
    const Size shown{target.size().width * target.scale().x, target.size().height * target.scale().y};
    const Vec2 point = besideNode(target, shown.at(fractionOf(target, where) - target.anchor()));
    Sprite& hand = addHint(create<Sprite>("head_click1.png"), kTapHint, point);
    hand.setAnchor({0.25f, 0.7f});
    const auto showing = [&hand](const char* picture) {
        // The texture is loaded once, as the action is built, and not at each swap. The hand is
        // held by reference, which works because the action runs on that same hand.
        return call([&hand, texture = Texture::load(picture)] { hand.setTexture(texture); });
    };
    hand.run(repeatForever(delay(0.3f), showing("head_click2.png"), delay(0.3f), showing("head_click1.png")));
}

void HeadManager::removeClickHead() {
    layer().removeChild(kTapHint);
}

void HeadManager::addMoveHead(const Node& from, const Node& to) {
    addMoveHead(from, to.worldPosition());
}

void HeadManager::addMoveHead(const Node& from, Vec2 to) {
    addMoveHead(from.worldPosition(), to);
}

// Leaves earlier dragging hands in place, so several drags can be shown at once; the overload for
// a path clears them.
void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    const auto unpark = [](Node& hand) {
        // A hand whose opacity was set to `marks::kPending` comes back only here, after it has
        // been put at the start, and so never in the middle of a drag.
        if (hand.opacity() != marks::kPending) return;
        hand.setOpacity(255);
        hand.setVisible(true);
    };
    addDraggingHand(kDragHint, from)
        .run(repeatForever(moveTo(3, to, ease::exponentialOut), place(from), change(unpark)));
}

void HeadManager::addMoveHead(const std::vector<Vec2>& path) {
    removeMoveHead();
    if (!path.empty()) addDraggingHand(kDragHint, path.front()).run(followForever(path, 0.3f));
}

void HeadManager::setMoveHeadVisible(bool visible) {
    for (Node& hand : layer().children(kDragHint)) {
        hand.setVisible(visible);
    }
}

void HeadManager::removeMoveHead() {
    layer().removeChildren(kDragHint);
}

void HeadManager::addGuideHead(const Node& target, HEADPOSITION where) {
    const Vec2 point =
        besideNode(target, where == HEADPOSITION_NODE ? Vec2{} : target.size().at(kCenter - target.anchor()));
    Node& mark = addMark(create<Sprite>("head_guide.png"), target, point);
    mark.setAnchor({0.5f, 1});
    // Jumps to 50 below the point and rises to it in 0.8 s, over and over.
    mark.run(repeatForever(place(point - Vec2{0, 50}), moveTo(0.8f, point)));
}

void HeadManager::addParticleGuideHead(const Node& target, float scaleFactor) {
    // This replaces the scale that `addHint` set, so `smallScale()` has to be a factor again.
    addMark(create<ParticleSystem>("head_quan.plist"), target, target.worldPosition())
        .setScale(smallScale() * scaleFactor);
}

void HeadManager::addXuanZhuanGuideHead(const Node& target) {
    addMark(create<Sprite>("head_xuanzhuan.png"), target, target.worldPosition()).run(spin(2));
}

void HeadManager::removeGuideHead() {
    layer().removeChildren(kGuideMark);
}

void HeadManager::removeGuideHead(const Node& target) {
    if (Node* mark = layer().findByTag(target.tag(), kGuideMark)) mark->removeFromParent();
}

void HeadManager::addCircleHead(const Node& target) {
    // Offsets from the node's position as fractions of its size. On a node of 200 by 200 the hand
    // passes 100 above, left of, below and right of it.
    constexpr Vec2 kRound[] = {{-0.25f, 0.25f}, {-0.5f, 0}, {-0.25f, -0.25f}, {0, -0.5f},
                               {0.25f, -0.25f}, {0.5f, 0},  {0.25f, 0.25f},   {0, 0.5f}};
    std::vector<Vec2> path;
    for (const Vec2 fraction : kRound) {
        path.push_back(besideNode(target, target.size().at(fraction)));
    }
    // The hand starts on the last point, so the first leg already belongs to the round and the
    // last one closes it. Eight legs of 0.1 s make 0.8 s.
    addDraggingHand(kCircleHint, path.back()).run(followForever(path, 0.1f));
}

void HeadManager::removeCircleHead() {
    layer().removeChild(kCircleHint);
}

}  // namespace boutique
