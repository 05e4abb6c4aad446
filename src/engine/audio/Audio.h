#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Names a playing effect; never 0.
using SoundId = unsigned;

/// All sound is mixed as 16-bit stereo, at this many frames a second.
constexpr int kSampleRate = 44100;

/// Plays the assets' sound files: one piece of music, and effects on top of it.
class Audio {
public:
    virtual ~Audio() = default;

    /// 0 when nothing plays. An effect may begin a moment later, and one that is damaged may be found so
    /// only then.
    virtual SoundId playEffect(const std::string& path, bool looped) = 0;
    /// Does nothing for an effect that has ended.
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Lets go of the effects decoded for earlier plays, save those still heard; they are decoded anew
    /// when next played.
    virtual void forgetSilentEffects() {}

    /// Plays for ever, in place of the music before.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    /// Plays samples, left and right in turn, after those queued before: the sound of a video.
    virtual void queueSamples(std::span<const std::int16_t> /*samples*/) {}
    virtual void dropQueuedSamples() {}

    /// Nothing is heard while paused. Afterwards the music and the looped effects go on.
    virtual void setPaused(bool paused) = 0;
};

}  // namespace engine
