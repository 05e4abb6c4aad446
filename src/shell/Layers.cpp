#include "shell/Layers.h"

#include "promotion/games/NXAppTuiChuView.h"

namespace boutique {

using namespace engine;

void MainLayer::addUINode(NodePtr view) {
    if (view) setUINode(&add(std::move(view)));
}

void MainLayer::onKeyReleased(int keyCode) {
    Node& scene = stage().scene();
    // The host shows an advert of its own over the long loading screen.
    if (keyCode != kBackKey || EffectLayer::getInstance().find("native_loading") || scene.find("tuichu"))
        return;
    scene.emplace<NXAppTuiChuView>().setName("tuichu");
}

}  // namespace boutique
