#include "shell/LocalManager.h"

#include "engine/files/Store.h"
#include "shell/SoundManager.h"

namespace boutique {
namespace {

constexpr const char* kSoundKey = "sound_flag";

}  // namespace

void LocalManager::readLocal() {
    SoundManager::getInstance().setSoundFlag(store().getBool(kSoundKey, true));
}

void LocalManager::writeLocal_Sound() {
    store().set(kSoundKey, SoundManager::getInstance().getSoundFlag());
}

}  // namespace boutique
