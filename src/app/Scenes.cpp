/*
 * Pairs each scene code in the table with the function that builds its view; the entries hold the
 * `create` functions themselves, so filling the table creates no view, and `onLaunch` adds the
 * preload lists afterwards.
 */
#include "app/Scenes.h"

#include "scenes/checkout/JieZhangView.h"
#include "scenes/dressup/ZhuangBanView.h"
#include "scenes/hairwash/XiFaView.h"
#include "scenes/hall/DaTingView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "scenes/scoring/PingFenView.h"
#include "scenes/title/HomeView.h"
#include "shell/LogoView.h"
#include "workshops/classical/GuDianView.h"
#include "workshops/gothic/GeTeView.h"
#include "workshops/sweet/TianMeiView.h"

namespace boutique {

using namespace engine;

namespace {

// The cast is unchecked. It holds because this hook sits only in the entry whose `build` creates a
// `PingFenView`; in another scene's entry it would break.
void showStars(Node& scoring) {
    static_cast<PingFenView&>(scoring).addNext();
}

}  // namespace

SceneTable allScenes() {
    return {
        {SCENE_LOGO, {.build = create<LogoView>}},
        {SCENE_HOME, {.build = create<HomeView>}},
        {SCENE_DATING, {.build = create<DaTingView>}},
        {SCENE_TIANMEI, {.build = create<TianMeiView>}},
        {SCENE_GETE, {.build = create<GeTeView>}},
        {SCENE_GUDIAN, {.build = create<GuDianView>}},
        {SCENE_XIFA, {.build = create<XiFaView>}},
        {SCENE_HUAZHUANG, {.build = create<HuaZhuangView>}},
        {SCENE_ZHUANGBAN, {.build = create<ZhuangBanView>}},
        {SCENE_PINGFEN, {.build = create<PingFenView>, .onNext = showStars}},
        {SCENE_JIEZHANG, {.build = create<JieZhangView>}},
    };
}

}  // namespace boutique
