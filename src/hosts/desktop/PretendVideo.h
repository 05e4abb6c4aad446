#pragma once

#include "promotion/SDKManager.h"

namespace boutique {

/// Stands in for a rewarded video where there is no advertising network, so that every item can be had: it is
/// over in a second, and the next is ready at once.
inline void playPretendVideo() {
    engine::stage().scene().runAfter(1, [] {
        SDKManager::getInstance().onRewardVideoClose(true);
        SDKManager::getInstance().onRewardVideoSuccess();
    });
}

}  // namespace boutique
