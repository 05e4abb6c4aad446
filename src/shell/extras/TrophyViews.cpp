/*
 * Matches trophy nodes to the records of TrophyManager by tag. The shelf shows the won ones at
 * their stored places, moves the click node with the finger and stores its place on release. The
 * celebration shows the one trophy whose id is pending, then removes itself after four seconds.
 */
#include "shell/extras/TrophyViews.h"

#include "framework/effects/HeadManager.h"
#include "framework/effects/ParManager.h"
#include "shell/SoundManager.h"
#include "shell/extras/TrophyManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kHeldZ = 100;
constexpr int kPlacedZ = 1;

TrophyManager& manager() {
    return TrophyManager::getInstance();
}

bool isWon(const Node& trophy) {
    return manager().getTrophy(trophy.tag()).open;
}

bool isNew(const Node& trophy) {
    return trophy.tag() == manager().getNewOpenTrophy();
}

void storePlace(const Node& trophy) {
    const auto [x, y] = trophy.position();
    // The casts cut off fractions: 212.7 is stored as 212.
    manager().changeTrophyPosition(trophy.tag(), static_cast<int>(x), static_cast<int>(y));
}

void putInPlace(Node& trophy) {
    const TROPHY_TYPE record = manager().getTrophy(trophy.tag());
    const Vec2 stored{static_cast<float>(record.x), static_cast<float>(record.y)};
    // Without a stored place, the trophy keeps its position from the scene file, which is stored
    // as its first place.
    if (stored != Vec2{}) return trophy.setPosition(stored);
    storePlace(trophy);
    // The first trophy's first showing teaches that trophies can be moved.
    if (record.id == 1) HeadManager::getInstance().addMoveHead(trophy, windowSize().center());
}

}  // namespace

void TrophyView::onRun() {
    loadBackdrop("6_bj.csb");
    loadUI("6.csb", ALIGN_CENTER, SCALE_SMALL);
    showOpenTrophy();
    for (Node& trophy : wonTrophies()) {
        putInPlace(trophy);
    }
}

void TrophyView::showOpenTrophy() {
    for (Node& trophy : ui().children("jiangbei")) {
        trophy.setVisible(isWon(trophy));
        if (isNew(trophy)) ParManager::getInstance().addChuXianParticle(trophy);
    }
    for (Node& placeholder : ui().children("jiangbeihui")) {
        placeholder.setVisible(!isWon(placeholder));
    }
}

NodeList TrophyView::wonTrophies() const {
    NodeList trophies = ui().children("jiangbei");
    std::erase_if(trophies, std::not_fn(isWon));
    return trophies;
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    if (!pickClickNode(wonTrophies(), touch)) return false;
    HeadManager::getInstance().removeMoveHead();
    getClickNode()->setZ(kHeldZ);
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    // Both points are converted before subtracting, so the trophy keeps up with the finger on a
    // scaled shelf: at a scale of 0.5, 10 units on the window are 20 here.
    trophy->setPosition(trophy->position() + ui().toLocal(touch.location) - ui().toLocal(touch.previous));
}

void TrophyView::onTouchEnded(const Touch&) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    trophy->setZ(kPlacedZ);
    // Stored on release only, which makes one write per drag instead of one per movement.
    storePlace(*trophy);
}

void TrophyOpenView::onRun() {
    addGrayLayer();
    loadUI("6_open.csb", ALIGN_CENTER, SCALE_SMALL);
    onJiangBei();
    // Must follow `onJiangBei`, whose `isNew` compares tags with this id; cleared earlier, the new
    // trophy would be hidden with the others.
    manager().setNewOpenTrophy(0);

    Node& glow = ui().child("guang");
    // Stays hidden until `present` has grown the trophy to full size.
    glow.setVisible(false);
    glow.run(spin(2));
    run(sequence(delay(4), removeSelf()));
    SoundManager::getInstance().playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    for (Node& trophy : ui().children("jiangbei")) {
        trophy.setVisible(isNew(trophy));
        if (isNew(trophy)) present(trophy);
    }
}

void TrophyOpenView::present(Node& trophy) {
    SoundManager::getInstance().playEffect("lingling.mp3");
    ui().emplace<ParticleSystem>("particle/wancheng/particle_xingxing.plist").setPosition(trophy.position());
    trophy.setScale(0);
    trophy.run(
        sequence(scaleTo(0.5f, 1, ease::backOut), call([this] { ui().child("guang").setVisible(true); }),
                 repeatForever(scaleTo(0.5f, 1.2f, ease::backOut), scaleTo(0.5f, 0.8f, ease::backOut))));
}

}  // namespace boutique
