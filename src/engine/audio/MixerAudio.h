#pragma once

#include <array>
#include <map>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;

namespace engine {

/// Sound through SDL_mixer. The device is opened at first use; without one everything stays silent.
class MixerAudio : public Audio {
public:
    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    SoundId playEffect(const std::string& path, bool looped) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void setPaused(bool paused) override;

    /// Stops all sound and lets go of the device, for good.
    void close();

private:
    enum class Device { untried, open, none };
    static constexpr int kChannels = 24;

    [[nodiscard]] bool ensureOpen();
    [[nodiscard]] Mix_Chunk* effect(const std::string& path);

    Device device_ = Device::untried;
    std::map<std::string, Mix_Chunk*> effects_;
    Mix_Music* music_ = nullptr;
    /// The effect that each channel played last.
    std::array<SoundId, kChannels> lastPlayed_{};
    SoundId lastId_ = 0;
};

}  // namespace engine
