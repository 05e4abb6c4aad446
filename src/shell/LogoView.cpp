/*
 * Shows the logo with a filling bar while the host prepares its opening advert. The timer or a
 * failed advert leads to addLogo and on to the title; a ready advert is shown instead.
 */
#include "shell/LogoView.h"

#include "promotion/SDKManager.h"
#include "shell/LoadingView.h"
#include "shell/ScreenManager.h"

namespace boutique {

using namespace engine;

void LogoView::onRun() {
    add(coveringWindow("loader/logo.png"));
    openPanel = &add(ReaderManager::getNodeFromStudio("loader/loading_open.csb", ALIGN_CENTER, SCALE_SMALL,
                                                      kShortDesignSize));
    resetProgress(*openPanel);
    SDKManager::getInstance().hideBanner();
    addOpen();
}

void LogoView::addOpen() {
    // 100 steps of 0.07 seconds make 7 seconds, so the bar is full when the timer below ends.
    // Change both together.
    run(countToHundred(*openPanel, 0.07f));
    runAfter(7, [this] { addLogo(); });
}

void LogoView::addLogo() {
    // Set before the one-second pause, so that an advert reported during it is ignored and cannot
    // start a second scene change.
    logoDone = true;
    openPanel->setVisible(false);
    runAfter(1, [] {
        SDKManager::getInstance().showBanner();
        ScreenManager::getInstance().changeScene(SCENE_HOME, true);
    });
}

void LogoView::addOpenSuccess() {
    if (logoDone) return;
    stopActions();
    openPanel->setVisible(false);
    SDKManager::getInstance().showOpen();
}

void LogoView::addOpenFail() {
    if (!logoDone) addLogo();
}

}  // namespace boutique
