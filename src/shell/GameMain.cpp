/*
 * Readies the game in a fixed order: random seed, an empty scene, the managers' loading and
 * requests, and then the shared layers with the banner band and the sparkle. The scene must run
 * before stage().scene() can hand it out.
 */
#include "shell/GameMain.h"

#include <cstdlib>

#include "engine/files/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ParticleSystem.h"
#include "promotion/SDKManager.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/client/Reports.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "shell/LocalManager.h"

namespace boutique {

using namespace engine;

namespace {

/// The black band that the host draws its banner on.
void addBannerBacking(Node& scene) {
    const auto height = static_cast<float>(SDKManager::getInstance().getBannerHeight());
    Sprite& mark = scene.emplace<Sprite>("ad.png");
    mark.setName("banner_bg");
    mark.setAnchor({0.5f, 1});
    // Anchored by its top edge, the mark hangs from the banner's height; a banner of 100 gives a
    // band from 0 to 100. The band is its child, so hiding the mark hides both.
    mark.setPosition({windowSize().width / 2, height});
    mark.setVisible(false);

    Sprite& band = mark.add(create<Sprite>("hei.png"), -1);
    band.setAnchor({0.5f, 1});
    band.setPosition(mark.size().at({0.5f, 1}));
    band.setSize({windowSize().width, height});
}

void addAmbientSparkle(Node& scene) {
    Node& sparkle = scene.emplace<ParticleSystem>("particle/beijng/particle_tu.plist");
    sparkle.setPosition(windowSize().center());
    sparkle.setScale(smallScale());
}

}  // namespace

void GameMain::addSearchPaths() {
    for (const char* subfolder : {"common", "sound", "particle"}) {
        assets().addSearchPath(subfolder);
    }
}

void GameMain::onRun() {
    // Seeds std::rand, which PingFenEndView uses to choose the side of a star's leap.
    std::srand(static_cast<unsigned>(wallClock()));
    stage().runScene(create<Layer>());
    LocalManager::getInstance().readLocal();
    NXAppManager::getInstance().onLoadAppHttp();
    NXCheckManager::getInstance().onCheckHttp();

    Node& scene = stage().scene();
    // Later siblings are drawn on top, so an overlay on UiLayer covers the buttons.
    scene.add(MainLayer::getInstance().shared_from_this());
    scene.add(ButtonLayer::getInstance().shared_from_this());
    scene.add(UiLayer::getInstance().shared_from_this());
    scene.add(EffectLayer::getInstance().shared_from_this());
    addBannerBacking(scene);
    addAmbientSparkle(scene);
}

}  // namespace boutique
