#include "shell/LocalManager.h"

#include "engine/files/Store.h"
#include "promotion/review/PingLunManager.h"
#include "shell/SoundManager.h"

namespace boutique {
namespace {

constexpr const char* kReviewCountKey = "pinglun_chuxianlevel";
constexpr const char* kHasRatedKey = "pinglun_ispingfen";
constexpr const char* kSoundKey = "sound_flag";

}  // namespace

void LocalManager::readLocal() {
    SoundManager::getInstance().setSoundFlag(store().getBool(kSoundKey, true));
    PingLunManager::getInstance().setChuXianLevel(store().getInt(kReviewCountKey, 0));
    PingLunManager::getInstance().setIsPingFen(store().getBool(kHasRatedKey, false));
}

void LocalManager::writeLocal_PingFen() {
    store().set(kReviewCountKey, PingLunManager::getInstance().getChuXianLevel());
    store().set(kHasRatedKey, PingLunManager::getInstance().getIsPingFen());
}

void LocalManager::writeLocal_Sound() {
    store().set(kSoundKey, SoundManager::getInstance().getSoundFlag());
}

}  // namespace boutique
