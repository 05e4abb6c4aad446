#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/files/Assets.h"
#include "engine/platform/Report.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

/// Loads an asset with one of SDL_mixer's loaders; null, with a report, when it is missing or damaged.
template <class Loader>
auto loadSound(const std::string& path, Loader loader) -> decltype(loader("")) {
    const auto file = assets().locate(path);
    if (!file) return nullptr;
    auto* sound = loader(file->c_str());
    if (!sound) report("damaged sound " + path);
    return sound;
}

}  // namespace

MixerAudio::~MixerAudio() {
    close();
}

bool MixerAudio::ensureOpen() {
    if (device_ == Device::untried) {
        const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
        device_ = opened ? Device::open : Device::none;
        if (opened) Mix_AllocateChannels(kChannels);
    }
    return device_ == Device::open;
}

void MixerAudio::close() {
    if (device_ == Device::open) {
        Mix_FreeMusic(music_);
        for (const auto& [path, chunk] : effects_) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = Device::none;
}

Mix_Chunk* MixerAudio::effect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) entry->second = loadSound(path, Mix_LoadWAV);
    return entry->second;
}

SoundId MixerAudio::playEffect(const std::string& path, bool looped) {
    Mix_Chunk* chunk = ensureOpen() ? effect(path) : nullptr;
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, looped ? -1 : 0) : -1;
    return channel < 0 ? 0 : lastPlayed_[channel] = ++lastId_;
}

void MixerAudio::stopEffect(SoundId id) {
    const auto channel = std::ranges::find(lastPlayed_, id);
    if (device_ == Device::open && channel != lastPlayed_.end()) {
        Mix_HaltChannel(static_cast<int>(channel - lastPlayed_.begin()));
    }
}

void MixerAudio::stopAllEffects() {
    if (device_ == Device::open) Mix_HaltChannel(-1);
}

void MixerAudio::playMusic(const std::string& path) {
    if (!ensureOpen()) return;
    Mix_FreeMusic(music_);
    music_ = loadSound(path, Mix_LoadMUS);
    if (music_) Mix_PlayMusic(music_, -1);
}

void MixerAudio::stopMusic() {
    if (device_ == Device::open) Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    if (ensureOpen()) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::setPaused(bool paused) {
    if (device_ != Device::open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
