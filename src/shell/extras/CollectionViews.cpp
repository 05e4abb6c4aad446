/*
 * Draws the album from the records in CollectionManager, matching each card node to its record by
 * the node's tag. Whether a card is enlarged is read from the presence of a child under a fixed
 * name, and the original stays the click node until the copy is back. The second view is a timed
 * show, whose one sequence leads from the entrance through the flight to its removal.
 */
#include "shell/extras/CollectionViews.h"

#include <cstdlib>

#include "framework/effects/ParManager.h"
#include "framework/views/Marks.h"
#include "shell/ButtonLayer.h"
#include "shell/SoundManager.h"
#include "shell/extras/CollectionManager.h"

namespace boutique {

using namespace engine;

namespace {

// Card ids start at 1, which leaves picture 0 for cards not yet won.
constexpr int kCardBack = 0;
constexpr size_t kSparkleCount = 2;
/// The enlarged copy of a card, and the dimmer behind it.
constexpr const char* kEnlarged = "selectView";
constexpr const char* kDimmer = "huiceng";
/// The opacity that marks the enlarged card as being on its way back.
constexpr float kZoomSeconds = 0.5f;

constexpr const char* kJingle = "lizilingling.mp3";
constexpr float kFlightSeconds = 1;

std::string cardPicture(int id) {
    return numberedPicture("collect/card_", id);
}

bool isWon(const Node& card) {
    return CollectionManager::getInstance().getCollect(card.tag()).open;
}

Action flyTo(float seconds, Vec2 position, Vec2 scale) {
    return together(moveTo(seconds, position), scaleTo(seconds, scale));
}

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    loadUI("collect/collection.csb", ALIGN_CENTER, SCALE_SMALL);
    for (Node& card : ui().children("card")) {
        if (auto* sprite = dynamic_cast<Sprite*>(&card)) {
            sprite->setPicture(cardPicture(isWon(card) ? card.tag() : kCardBack));
        }
    }
    addSparkles();
}

NodeList CollectionView::wonCards() const {
    NodeList cards = ui().children("card");
    std::erase_if(cards, std::not_fn(isWon));
    return cards;
}

void CollectionView::addSparkles() {
    const NodeList won = wonCards();
    for (size_t sparkle = 0; sparkle < std::min(won.size(), kSparkleCount); ++sparkle) {
        // With one or two won cards each sparkles once. With five, each pick is a random index
        // from 0 to 4, so both may fall on the same card.
        const size_t pick = won.size() > kSparkleCount ? std::rand() % won.size() : sparkle;
        ParManager::getInstance().addNodeParticle("collect/kapian.plist", won[pick]);
    }
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // Nothing is picked while a card is enlarged, so the click node is still the hidden original
    // when the touch ends, and `putBack` knows where to return.
    if (isClickNode("card") && ui().find(kEnlarged)) return true;
    if (pickClickNode({ui().child("close")}, touch)) return true;
    if (pickClickNode(wonCards(), touch)) SoundManager::getInstance().playClickTool();
    return true;
}

void CollectionView::onTouchEnded(const Touch&) {
    if (isClickNode("close")) return removeFromParent();
    if (!isClickNode("card")) return;
    Node* enlarged = ui().find(kEnlarged);
    if (!enlarged) return enlarge(*getClickNode());
    if (!marks::isBusy(*enlarged)) putBack(*enlarged, *getClickNode());
}

void CollectionView::enlarge(Node& card) {
    Sprite& dimmer = ui().add(stretchedOverWindow("hui.png"));
    dimmer.setName(kDimmer);
    dimmer.setPosition({340, 512});
    // Oversized, because it lies off centre; and more so where the album, and the dimmer with it, is shrunk.
    const float albumScale = ui().scale().x;
    // An album scale of 0.5 gives a factor of 4, a scale of 1 gives 2, and 1.25 gives 2.5.
    dimmer.setScale(dimmer.scale() * (2 * std::max(albumScale, 1 / albumScale)));

    // Hidden rather than removed, since its position and scale are the goal of the way back.
    card.setVisible(false);
    Sprite& enlarged = ui().emplace<Sprite>(cardPicture(card.tag()));
    enlarged.setName(kEnlarged);
    enlarged.setPosition(card.position());
    enlarged.setScale(card.scale());
    enlarged.run(flyTo(kZoomSeconds, {340, 440}, {2, 2}));
}

void CollectionView::putBack(Node& enlarged, Node& card) {
    // Set before the flight starts, so that `onTouchEnded` ignores further taps until the copy is
    // gone.
    enlarged.setOpacity(marks::kBusy);
    // A tap can come before the outward flight is over, and two flights would then pull at the
    // same node.
    enlarged.stopActions();
    enlarged.run(sequence(flyTo(kZoomSeconds, card.position(), card.scale()), call([this, &card] {
                              card.setVisible(true);
                              setClickNode(nullptr);
                              ui().removeChild(kEnlarged);
                              ui().removeChild(kDimmer);
                          })));
}

void CollectCardView::onRun() {
    addGrayLayer();
    loadUI("collect/collect.csb", ALIGN_CENTER, SCALE_SMALL);
    SoundManager::getInstance().playEffect("hecai.mp3");
    ui().child("guang").run(spin(2));
    // The flight starts after 4 seconds and the view goes after 5. The flight runs on other nodes,
    // so the second delay has to last as long as it does.
    run(sequence(delay(4), call([this] { flyAway(); }), delay(kFlightSeconds), call([this] { finish(); })));
}

void CollectCardView::addCollectCard(int id) {
    Node& core = ui().child("core");
    core.removeAllChildren();
    core.emplace<Sprite>(cardPicture(id));
    // Both targets are worked out once from the scale at the start, so the pulse does not drift.
    core.run(repeatForever(scaleTo(0.5f, core.scale() * 1.1f), scaleTo(0.5f, core.scale() * 0.9f)));

    Node& trail = ui().emplace<ParticleSystem>("collect/gensui.plist");
    trail.setName("particle");
    trail.setPosition(core.position());
}

void CollectCardView::flyAway() {
    ui().child("guang").setVisible(false);
    SoundManager::getInstance().playLoopEffect(kJingle);

    // The button is not part of this scene, so its place is converted into the coordinates in
    // which core and trail move.
    const Vec2 goal = ui().toLocal(ButtonLayer::getInstance().homeItem->worldPosition());
    const auto flight = [goal] { return flyTo(kFlightSeconds, goal, {0.1f, 0.1f}); };
    Node& core = ui().child("core");
    // The endless pulse also sets the scale, and would fight the shrinking to 0.1.
    core.stopActions();
    core.run(spin(0.5f));
    core.run(flight());
    if (Node* trail = ui().find("particle")) trail->run(flight());
}

void CollectCardView::finish() {
    SoundManager::getInstance().stopLoopEffect(kJingle);
    removeFromParent();
}

}  // namespace boutique
