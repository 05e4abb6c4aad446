/*
 * Brings the desktop game up, runs it until the main loop returns, and then closes the sound. The
 * order matters: the platform receives the host and the mixer first, then the application
 * launches, and only then are the window's surround set and the host told.
 */
#include <cstdlib>

#include "app/BoutiqueApplication.h"
#include "engine/audio/MixerAudio.h"
#include "engine/files/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/UserEnvironment.h"

int main() {
    using namespace engine;

    boutique::boutiqueAppInit();
    const auto desktop = std::make_shared<boutique::DesktopHost>();
    // Shared with the platform, but kept here too because it has to be closed after the loop.
    const auto mixer = std::make_shared<MixerAudio>();
    const bool isReady = setUpPlatform({.assetFolder = assetFolderOfExecutable(BOUTIQUE_INSTALLED_ASSETS),
                                        .storeFile = boutique::userStoreFile(),
                                        .host = desktop,
                                        .audio = mixer});
    // The launch is tried only on a platform that was set up.
    if (!isReady || !Application::current().onLaunch()) return EXIT_FAILURE;

    // A window that is not the stage's shape shows the shop's blush wallpaper beside the stage, paler near
    // it.
    Window::current()->setSurround({.top = Color::parse("#fff1f3"),
                                    .bottom = Color::parse("#f7cddc"),
                                    .stripe = {255, 255, 255, 64},
                                    .far = {199, 102, 143, 40},
                                    .shadow = {122, 53, 82, 64}});
    desktop->onLaunched();
    MainLoop().run();
    mixer->close();
    return EXIT_SUCCESS;
}
