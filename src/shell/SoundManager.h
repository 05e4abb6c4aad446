#pragma once

#include "common/Design.h"
#include "engine/audio/Audio.h"

namespace boutique {

struct LOOPEFFECT {
    std::string name;
    engine::SoundId soundId;
};

/// Every sound goes through here, so the player's switch silences the whole game.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    [[nodiscard]] bool getSoundFlag() const { return soundFlag_; }
    /// Neither stores the flag nor changes the volume; `playSound` and `stopSound` do.
    void setSoundFlag(bool on) { soundFlag_ = on; }
    void playSound();
    void stopSound();

    /// 0 while sound is off.
    engine::SoundId playEffect(const std::string& file);
    void stopEffect(engine::SoundId id);
    void playLoopEffect(const std::string& file);
    /// Stops the oldest loop of that file.
    void stopLoopEffect(const std::string& file);
    void stopAllLoopEffect();
    void stopAllEffect();
    /// Plays the effect, and drops all further calls for `seconds`.
    void playTimeEffect(const std::string& file, float seconds);

    void playBgSound(const std::string& file);
    void stopBgSound();
    /// Mutes the music for a video advert, and brings it back.
    void stopBgSoundAD();
    void playBgSoundAD();

    void playClickTool() { playEffect("click_btn.mp3"); }
    /// The soft tap of popups and icons.
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    void playAddTool() { playEffect("daojuchuxian.mp3"); }

private:
    bool soundFlag_ = true;
    std::vector<LOOPEFFECT> loopEffects;
    bool timeEffectBusy = false;
};

}  // namespace boutique
