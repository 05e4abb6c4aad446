#pragma once

#include "common/Design.h"

namespace boutique {

/// The game's side of the bridge to the host app, which owns adverts, store pages and the device's locale.
class SDKManager : public engine::Singleton<SDKManager> {
public:
    /// The game wants the banner shown.
    [[nodiscard]] bool getBannerVisible() const { return bannerVisible; }
    void setBannerVisible(bool visible) { bannerVisible = visible; }
    /// The host has loaded a banner.
    [[nodiscard]] bool getBannerSuccess() const { return bannerSuccess; }
    void setBannerSuccess(bool loaded) { bannerSuccess = loaded; }

    void showBanner();
    void hideBanner();
    /// Lifts the scene and the popups above a banner that is both wanted and loaded.
    void changeBanner();
    /// The host's figure, and a gap of 15 above it.
    [[nodiscard]] int getBannerHeight();

    // Full-screen adverts of two networks.
    void showCBInterstial();
    void showAmobInterstial();
    // The advert on the long loading screen.
    void showNative();
    void closeNative();
    // The adverts at start, and after a long time in the background.
    void showOpen();
    void showOpenBack();

    // The videos that unlock items.
    void addRewardVideo();
    /// A video is ready.
    [[nodiscard]] bool isRewardVideoLoader() const;
    /// Uses up the ready video. The music is mute until the host reports the close.
    void showRewardVideo();

    void showExit();
    /// Rating, from the button bar.
    void showCommon();
    /// Rating, from the title and the review prompt.
    void onCommon();
    void showReview();
    /// The privacy policy.
    void onYinSiZhengCe();
    /// Opens a link or another app's store page.
    void onOpenOther(const std::string& link);

    [[nodiscard]] std::string getLanguage();
    [[nodiscard]] std::string getCountry();

    // What the host reports. It calls these on the engine's thread, between frames.
    void onRewardVideoSuccess();
    /// `complete`: the video was watched to the end.
    void onRewardVideoClose(bool complete);
    void onBannerSuccess();
    void onOpenSuccess();
    void onOpenFail();
    void onOpenEnd();

private:
    bool bannerVisible = false;
    bool bannerSuccess = false;
};

/// A switch for adverts that nothing consults yet.
class ADManager : public engine::Singleton<ADManager> {
public:
    [[nodiscard]] bool getAdOpen() const { return adOpen; }
    void setAdOpen(bool open) { adOpen = open; }
    void showInterstial() {}

private:
    bool adOpen = true;
};

}  // namespace boutique
