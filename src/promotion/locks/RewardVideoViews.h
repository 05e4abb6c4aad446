#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// The badge on a locked item.
class RewardVideoLockView : public BaseView {
public:
    static constexpr const char* kName = "lock_rewardvideo";

    void addLockPng();
};

/// Holds the player back while the host plays a video.
class RewardVideoLoadingView : public SUIView {
public:
    static constexpr const char* kName = "video_loading";

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
};

/// Says that no video is ready.
class RewardVideoFailView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
};

}  // namespace boutique
