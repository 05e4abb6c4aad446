#pragma once

#include <array>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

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
    void forgetSilentEffects() override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void queueSamples(std::span<const std::int16_t> samples) override;
    void dropQueuedSamples() override;
    /// Lets go of the device meanwhile: an open one would wake the process for every buffer of silence.
    void setPaused(bool paused) override;

    /// Stops all sound and lets go of the device, for good.
    void close();

private:
    enum class Device { untried, open, paused, none };
    static constexpr int kChannels = 24;

    /// The effect that a channel played last.
    struct Channel {
        SoundId id = 0;
        /// Set while it loops.
        Mix_Chunk* loop = nullptr;
    };

    /// An effect that was asked for before it was decoded, to start once it is.
    struct Waiting {
        SoundId id;
        std::string path;
        bool looped;
    };

    bool ensureOpen();
    SoundId start(Mix_Chunk* chunk, bool looped, SoundId id);
    /// False when the effect's file cannot be found.
    bool beginDecoding(const std::string& path);
    /// Keeps the decoded effect and starts what waits for it, after waiting for it if need be.
    void decoded(const std::string& path);
    void finishDecoding();
    void releaseDevice();
    void startMusic();
    [[nodiscard]] bool isHeard(const Mix_Chunk* chunk) const;
    static void mixQueued(void* self, std::uint8_t* output, int bytes);

    Device device_ = Device::untried;
    /// Null for one that is damaged or missing.
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, std::future<Mix_Chunk*>> decoding_;
    std::vector<Waiting> waiting_;
    /// How the tasks that a decoding posts find this, until it closes.
    std::shared_ptr<MixerAudio*> self_ = std::make_shared<MixerAudio*>(this);
    std::array<Channel, kChannels> channels_;
    SoundId lastId_ = 0;

    /// What is to be heard, also while there is no device to hear it on; "" for no music.
    std::string musicPath_;
    double musicStartSeconds_ = 0;
    float musicVolume_ = 1;
    Mix_Music* music_ = nullptr;

    std::mutex queuedMutex_;
    std::deque<std::int16_t> queued_;
};

}  // namespace engine
