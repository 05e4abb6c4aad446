#include "app/BoutiqueApplication.h"

#include "app/Preloads.h"
#include "app/Scenes.h"
#include "common/DataManager.h"
#include "engine/core/Report.h"
#include "engine/graphics/Texture.h"
#include "engine/loader/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "promotion/SDKManager.h"
#include "scenes/title/HomeView.h"
#include "shell/GameMain.h"

namespace boutique {

using namespace engine;

namespace {

/// After this long in the background, the host may greet the player with an advert.
constexpr int kLongAbsenceSeconds = 120;

/// A scene file that the game cannot be played without, and the nodes of it that lead on.
struct EssentialSceneFile {
    const char* path;
    std::vector<std::string_view> nodes;
};

/// Without the title's start button there is no way into the game. Any other layout that is missing or
/// damaged is reported where it is loaded, and play goes on without it.
const EssentialSceneFile kEssentialSceneFiles[] = {
    {HomeView::kSceneFile, {"start"}},
};

/// False, with a line that names the file and how to mend it, when one of them is missing or damaged: the
/// installation is broken.
bool isInstallationWhole() {
    for (const auto& [path, nodes] : kEssentialSceneFiles) {
        const SceneCheck check = checkScene(path, nodes);
        if (check == SceneCheck::whole) continue;
        report(std::string("cannot start: the scene file ") + path + " is " +
               (check == SceneCheck::missing ? "missing" : "damaged") + "; reinstall the game to mend it");
        return false;
    }
    return true;
}

bool openWindow() {
    // Opening it keeps one core busy for a while; others can make the first screen's pictures ready.
    constexpr auto kIcon = "icon.png";
    Image::prefetch({kIcon});
    Texture::prefetch(texturesOfTheFirstFrame());
    return Window::open({.title = kWindowTitle, .stageSize = kDesignSize, .icon = kIcon});
}

}  // namespace

void boutiqueAppInit() {
    logDebug("main", __func__);
    Application::install(std::make_unique<BoutiqueApplication>());
}

SurfaceAttributes BoutiqueApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool BoutiqueApplication::onLaunch() {
    GameMain::addSearchPaths();
    if (!isInstallationWhole()) return false;
    if (!Window::current() && !openWindow()) return false;
    stage().setFrameInterval(toDuration(1.0 / 60));
    GameMain().onRun();
    SceneTable scenes = allScenes();
    for (auto& [scene, entry] : scenes) {
        entry.preloads = filesOpenedDuring(scene);
        entry.forTheNextScene = filesForTheNextScene(scene);
    }
    ScreenManager::getInstance().setSceneTable(std::move(scenes));
    ScreenManager::getInstance().changeScene(SCENE_LOGO, false);
    return true;
}

void BoutiqueApplication::onFirstFrame() {
    // No text shows before the title, seconds later. Listing the fonts while the window opened slowed
    // the opening.
    TextLayout::prepareFonts();
}

void BoutiqueApplication::onBackground() {
    DataManager::getInstance().setGuaQiShiJian(static_cast<int>(wallClock()));
    DataManager::getInstance().setIsGuaQi(1);
    stage().setPaused(true);
}

void BoutiqueApplication::onForeground() {
    DataManager& data = DataManager::getInstance();
    if (data.getIsGuaQi() != 0) {
        data.setIsGuaQi(0);
        // Cut to 32 bits like the stored time, so that the difference stays right after 2038.
        const auto away = static_cast<int>(wallClock() - data.getGuaQiShiJian());
        if (away >= kLongAbsenceSeconds && ScreenManager::getInstance().currentScene != SCENE_LOGO) {
            SDKManager::getInstance().showOpenBack();
        }
    }
    stage().setPaused(false);
}

}  // namespace boutique
