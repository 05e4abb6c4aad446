/*
 * Lets effects through only while the sound flag is on, but runs music regardless and merely sets
 * its volume to 0 or 1. Switching sound off therefore ends the effects and drops the loop records,
 * while music stays started and is heard again when the volume returns.
 */
#include "shell/SoundManager.h"

#include "engine/platform/Platform.h"
#include "shell/LocalManager.h"

namespace boutique {

using namespace engine;

void SoundManager::playSound() {
    soundFlag_ = true;
    audio().setMusicVolume(1);
    LocalManager::getInstance().writeLocal_Sound();
}

void SoundManager::stopSound() {
    soundFlag_ = false;
    audio().stopAllEffects();
    // The loops have just ended with the other effects, and `playSound` does not start them again.
    loopEffects.clear();
    audio().setMusicVolume(0);
    LocalManager::getInstance().writeLocal_Sound();
}

SoundId SoundManager::playEffect(const std::string& file) {
    return soundFlag_ ? audio().playEffect(file, false) : 0;
}

void SoundManager::stopEffect(SoundId id) {
    if (id != 0 && soundFlag_) audio().stopEffect(id);
}

void SoundManager::playLoopEffect(const std::string& file) {
    if (soundFlag_) loopEffects.push_back({file, audio().playEffect(file, true)});
}

void SoundManager::stopLoopEffect(const std::string& file) {
    // Loops are appended, so the first match is the oldest; a second loop of the same file plays
    // on.
    const auto loop = std::ranges::find(loopEffects, file, &LOOPEFFECT::name);
    if (loop == loopEffects.end()) return;
    stopEffect(loop->soundId);
    loopEffects.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : loopEffects) {
        stopEffect(loop.soundId);
    }
    loopEffects.clear();
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    audio().stopAllEffects();
}

void SoundManager::playTimeEffect(const std::string& file, float seconds) {
    if (timeEffectBusy) return;
    timeEffectBusy = true;
    playEffect(file);
    // One flag serves all files, so a different effect asked for within that time is dropped too.
    stage().scene().runAfter(seconds, [this] { timeEffectBusy = false; });
}

void SoundManager::playBgSound(const std::string& file) {
    // Muted first, so that not even the first moment is heard.
    if (!soundFlag_) audio().setMusicVolume(0);
    audio().playMusic(file);
}

void SoundManager::stopBgSound() {
    audio().stopMusic();
}

void SoundManager::stopBgSoundAD() {
    if (soundFlag_) audio().setMusicVolume(0);
}

void SoundManager::playBgSoundAD() {
    if (soundFlag_) audio().setMusicVolume(1);
}

}  // namespace boutique
