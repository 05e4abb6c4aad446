/*
 * Passes the game's requests to the host through adView and turns the host's reports into changes
 * of the game. The banner depends on two flags, wanted and loaded, which may be set in either
 * order; the layers are lifted once both hold. The ready state of a reward video lives in
 * RewardVideoManager: a report sets it, showing the video clears it, and the report of the close
 * brings the music back.
 */
#include "promotion/SDKManager.h"

#include <climits>
#include <cstdlib>

#include "promotion/AdView.h"
#include "promotion/locks/RewardVideoManager.h"
#include "shell/Layers.h"
#include "shell/LogoView.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

// A height of 0 puts both layers back down. The backing is optional, as not every scene need have
// one.
void liftLayers(bool showsBacking, int height) {
    if (Node* backing = stage().scene().find("banner_bg")) backing->setVisible(showsBacking);
    MainLayer::getInstance().setY(static_cast<float>(height));
    UiLayer::getInstance().setY(static_cast<float>(height));
}

/// The host may report before the game has launched, when there is neither a scene nor sound. After the end
/// both are still there.
bool hasLaunched() {
    return ScreenManager::getInstance().currentScene != SCENE_NONE;
}

/// Null outside the logo scene.
LogoView* currentLogoView() {
    if (ScreenManager::getInstance().currentScene != SCENE_LOGO) return nullptr;
    // The cast gives null when the layer holds some other node, and the callers then drop the
    // report.
    return dynamic_cast<LogoView*>(MainLayer::getInstance().getUINode());
}

}  // namespace

void SDKManager::showBanner() {
    // Set first, because changeBanner reads it.
    bannerVisible = true;
    changeBanner();
    adView::call("showBanner");
}

void SDKManager::hideBanner() {
    // Only the wish is withdrawn. The banner still counts as loaded, so the next showBanner lifts
    // the layers at once.
    bannerVisible = false;
    liftLayers(false, 0);
    adView::call("hideBanner");
}

void SDKManager::changeBanner() {
    if (bannerSuccess && bannerVisible) liftLayers(true, getBannerHeight());
}

// A host that answers "90" gives 105. No answer, or one without leading digits, reads as 0 and
// gives the bare gap of 15.
int SDKManager::getBannerHeight() {
    constexpr int kGap = 15;
    const long long reported = std::strtoll(adView::ask("getBannerHeight").value_or("").c_str(), nullptr, 10);
    // The upper limit leaves room for the gap, so that adding it cannot overflow an int.
    return static_cast<int>(std::clamp<long long>(reported, INT_MIN, INT_MAX - kGap)) + kGap;
}

void SDKManager::showCBInterstial() {
    adView::call("showChartBoostInterstitial");
}

void SDKManager::showAmobInterstial() {
    adView::call("showAdmobInterstitial");
}

void SDKManager::showNative() {
    adView::call("showNative");
}

void SDKManager::closeNative() {
    adView::call("closeNative");
}

void SDKManager::showOpen() {
    adView::call("showOpen");
}

void SDKManager::showOpenBack() {
    adView::call("showOpenBack");
}

void SDKManager::addRewardVideo() {
    adView::call("addRewardVideo");
}

bool SDKManager::isRewardVideoLoader() const {
    return RewardVideoManager::getInstance().getRewardVideoSuccess();
}

// Stops the music until onRewardVideoClose starts it again, so each video shown needs a report of
// its close.
void SDKManager::showRewardVideo() {
    SoundManager::getInstance().stopBgSoundAD();
    // Cleared before the host is called, so that a new video reported during that call stays
    // marked as ready.
    RewardVideoManager::getInstance().setRewardVideoSuccess(false);
    adView::call("showRewardVideo");
}

void SDKManager::showExit() {
    adView::call("showExit");
}

void SDKManager::showCommon() {
    adView::call("showCommon");
}

void SDKManager::onCommon() {
    adView::call("onCommon");
}

void SDKManager::showReview() {
    adView::call("showReview");
}

void SDKManager::onYinSiZhengCe() {
    adView::call("onYinSiZhengCe");
}

void SDKManager::onOpenOther(const std::string& link) {
    adView::call("onOpenOther", link);
}

// An empty text means that the host gave no answer; getCountry does the same.
std::string SDKManager::getLanguage() {
    return adView::ask("getLanguage").value_or("");
}

std::string SDKManager::getCountry() {
    return adView::ask("getCountry").value_or("");
}

void SDKManager::onRewardVideoSuccess() {
    RewardVideoManager::getInstance().setRewardVideoSuccess(true);
}

// Restarts the music whether or not the video was watched to the end; RewardVideoManager is told
// which it was.
void SDKManager::onRewardVideoClose(bool complete) {
    // No video can have been started before.
    if (!hasLaunched()) return;
    SoundManager::getInstance().playBgSoundAD();
    RewardVideoManager::getInstance().onRewardVideoClose(complete);
}

void SDKManager::onBannerSuccess() {
    // Repeated reports change nothing. The first lifts the layers only if the banner is wanted by
    // then; otherwise showBanner does it later.
    if (bannerSuccess) return;
    bannerSuccess = true;
    changeBanner();
}

// Before the launch the current scene is SCENE_NONE, so an early report finds no logo view and is
// dropped, as in the two methods below.
void SDKManager::onOpenSuccess() {
    if (LogoView* logo = currentLogoView()) logo->addOpenSuccess();
}

void SDKManager::onOpenFail() {
    if (LogoView* logo = currentLogoView()) logo->addOpenFail();
}

void SDKManager::onOpenEnd() {
    if (LogoView* logo = currentLogoView()) logo->addLogo();
}

}  // namespace boutique
