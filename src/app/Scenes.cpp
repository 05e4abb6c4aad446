#include "app/Scenes.h"

#include "scenes/hairwash/XiFaView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "scenes/checkout/JieZhangView.h"
#include "scenes/dressup/ZhuangBanView.h"
#include "scenes/hall/DaTingView.h"
#include "scenes/scoring/PingFenView.h"
#include "scenes/title/HomeView.h"
#include "shell/LogoView.h"
#include "workshops/GeTeView.h"
#include "workshops/GuDianView.h"
#include "workshops/TianMeiView.h"

namespace boutique {

SceneTable allScenes() {
    return {
        {SCENE_LOGO, {create<LogoView>}},           {SCENE_HOME, {create<HomeView>}},
        {SCENE_DATING, {create<DaTingView>}},       {SCENE_TIANMEI, {create<TianMeiView>}},
{SCENE_GETE, {create<GeTeView>}},
{SCENE_GUDIAN, {create<GuDianView>}},
{SCENE_XIFA, {create<XiFaView>}},
        {SCENE_HUAZHUANG, {create<HuaZhuangView>}},
        {SCENE_ZHUANGBAN, {create<ZhuangBanView>}},
        {SCENE_PINGFEN, {create<PingFenView>, [](Node& view) { static_cast<PingFenView&>(view).addNext(); }}},
        {SCENE_JIEZHANG, {create<JieZhangView>}},
    };
}

}  // namespace boutique
