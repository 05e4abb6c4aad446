#include "scenes/hairwash/Spots.h"

#include <cstdlib>

#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "shell/SoundManager.h"

namespace boutique::spots {
namespace {

constexpr int kApplied = 255;

}  // namespace

bool isPending(const Node& spot) {
    return spot.opacity() <= kPending;
}

bool isApplied(const Node& spot) {
    return spot.opacity() == kApplied;
}

bool isWet(const Node& drop) {
    return drop.tag() > 0;
}

void applyCream(Node& spot) {
    spot.setOpacity(kApplied);
    EffectManager::getInstance().playToFlatToInit(spot, 1.3f, 1.3f);
    SoundManager::getInstance().playClickToolDouDou();
}

void lather(Node& spot) {
    spot.setOpacity(kApplied);
    EffectManager::getInstance().playBySmallToBig(spot, 1, 1);
    if (std::rand() % 3 == 0)
        ParManager::getInstance().addNodeParticle("t_huazhuang/particle_paopao.plist", spot);
    SoundManager::getInstance().playClickToolDouDou();
}

void rinse(Node& spot) {
    spot.setOpacity(kApplied - 1);
    spot.run(fadeTo(0.3f, 0));
    spot.removeAllChildren();
}

void startDripping(Node& drop) {
    const Vec2 home = drop.position();
    const float seconds = 0.5f + std::rand() % 5 / 10.f;
    drop.setOpacity(kApplied);
    // It never fades so far that it would count as pending again.
    drop.run(repeatForever(together(fadeTo(seconds, kPending + 1), moveTo(seconds, home - Vec2{0, 100})),
                           place(home), change([](Node& fallen) { fallen.setOpacity(kApplied); })));
}

void blowAway(Node& drop) {
    drop.setTag(0);
    drop.stopActions();
    drop.setOpacity(kApplied);
    drop.run(together(moveBy(0.5f, {-100, -100}), fadeTo(0.5f, 0)));
}

}  // namespace boutique::spots
