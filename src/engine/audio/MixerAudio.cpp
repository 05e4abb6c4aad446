/*
 * Plays effects and music through SDL_mixer, opening the device when a sound is first asked for. A
 * new effect is decoded on a thread of its own while its plays wait in waiting_; the thread then
 * posts a call of decoded(), which starts them, and later plays take the chunk from effects_.
 * Pausing lets go of the device but keeps the music's path and position and the loops, from which
 * ensureOpen() resumes. Queued samples are shared with the device's thread, so queued_ is touched
 * only under queuedMutex_.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/core/Library.h"
#include "engine/core/Report.h"
#include "engine/core/Singleton.h"
#include "engine/files/Assets.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;

/// SDL_mixer and the decoders that it brings are loaded with the first sound, to start the game sooner.
struct Mixer {
    // Must stay the first member: the ones below are initialised in order and look up their
    // functions in it.
    Library library{"libSDL2_mixer-2.0.so.0"};
    ENGINE_IMPORT(library, Mix_OpenAudioDevice);
    ENGINE_IMPORT(library, Mix_CloseAudio);
    ENGINE_IMPORT(library, Mix_AllocateChannels);
    ENGINE_IMPORT(library, Mix_SetPostMix);
    ENGINE_IMPORT(library, Mix_LoadWAV_RW);
    ENGINE_IMPORT(library, Mix_LoadMUS_RW);
    ENGINE_IMPORT(library, Mix_FreeChunk);
    ENGINE_IMPORT(library, Mix_FreeMusic);
    ENGINE_IMPORT(library, Mix_PlayChannel);
    ENGINE_IMPORT(library, Mix_HaltChannel);
    ENGINE_IMPORT(library, Mix_Playing);
    ENGINE_IMPORT(library, Mix_GetChunk);
    ENGINE_IMPORT(library, Mix_FadeInMusicPos);
    ENGINE_IMPORT(library, Mix_GetMusicPosition);
    ENGINE_IMPORT(library, Mix_VolumeMusic);
};

Mixer& mixer() {
    return singleton<Mixer>();
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA would fill stderr with its search for one.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    // The temporary does not unload the library when it goes, so the address stays valid.
    void* setHandler = Library("libasound.so.2").find("snd_lib_error_set_handler");
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

/// Null when the file cannot be opened or is damaged.
Mix_Chunk* readEffect(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;
    // Closed here, because SDL_mixer forgets to when the file is damaged.
    Mix_Chunk* chunk = mixer().Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    return chunk;
}

/// Null, with a report, when the asset is missing or damaged.
Mix_Music* loadMusic(const std::string& path) {
    const auto located = assets().locate(path);
    if (!located) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(located->c_str(), "rb");
    // SDL_TRUE hands the stream over to the mixer, which may read from it for as long as the music
    // plays.
    Mix_Music* music = file ? mixer().Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr;
    if (!music) report("damaged sound " + path);
    return music;
}

}  // namespace

MixerAudio::~MixerAudio() {
    close();
}

// Tries to open the device only from the untried state. A failure leaves it at none, so later
// calls return at once and the report is not repeated.
bool MixerAudio::ensureOpen() {
    if (device_ != Device::untried) return device_ == Device::open;
    device_ = Device::none;
    if (!mixer().library.isComplete()) {
        report("SDL_mixer cannot be loaded: playing silently");
        return false;
    }
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mixer().Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        report("there is no sound device: playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before the calls below, since setMusicVolume() reaches the mixer only when the device is
    // open.
    device_ = Device::open;
    mixer().Mix_AllocateChannels(kChannels);
    mixer().Mix_SetPostMix(mixQueued, this);
    setMusicVolume(musicVolume_);
    startMusic();
    // Each loop returns to its old channel, so the id in that entry still stops it.
    for (int index = 0; index < kChannels; ++index) {
        if (channels_[index].loop) mixer().Mix_PlayChannel(index, channels_[index].loop, -1);
    }
    return true;
}

void MixerAudio::releaseDevice() {
    if (device_ != Device::open) return;
    // Done while device_ is still open, so that waiting loops get a channel and can be resumed
    // later.
    finishDecoding();
    // Kept for startMusic(), which takes the music up from here.
    if (music_) musicStartSeconds_ = mixer().Mix_GetMusicPosition(music_);
    mixer().Mix_FreeMusic(std::exchange(music_, nullptr));
    mixer().Mix_SetPostMix(nullptr, nullptr);
    mixer().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clearing self_ turns calls that decodings have already posted into no-ops. The chunks are freed
// after the device has closed, when no channel can still be reading them.
void MixerAudio::close() {
    releaseDevice();
    *self_ = nullptr;
    device_ = Device::none;
    for (const auto& [path, chunk] : std::exchange(effects_, {})) {
        mixer().Mix_FreeChunk(chunk);
    }
}

void MixerAudio::setPaused(bool paused) {
    // While paused, ensureOpen() refuses to open the device, because the state is not untried. A
    // device that was found missing stays at none and is not tried again.
    if (paused && device_ != Device::none) {
        releaseDevice();
        device_ = Device::paused;
    } else if (device_ == Device::paused) {
        device_ = Device::untried;
        ensureOpen();
    }
}

SoundId MixerAudio::playEffect(const std::string& path, bool looped) {
    if (!ensureOpen()) return 0;
    // A null entry marks an effect that failed before: it gives 0 without another attempt or
    // report.
    if (const auto found = effects_.find(path); found != effects_.end())
        return found->second ? start(found->second, looped, ++lastId_) : 0;
    // Decoding an effect took up to 6 ms of a frame. It is heard a frame or two later instead.
    if (!decoding_.contains(path) && !beginDecoding(path)) return 0;
    // The id is given out before the effect starts, so stopEffect() can already cancel it.
    waiting_.push_back({++lastId_, path, looped});
    return lastId_;
}

SoundId MixerAudio::start(Mix_Chunk* chunk, bool looped, SoundId id) {
    // Channel -1 means any free one. When all are busy the result is negative and the effect is
    // dropped.
    const int index = mixer().Mix_PlayChannel(-1, chunk, looped ? -1 : 0);
    if (index < 0) return 0;
    channels_[index] = {id, looped ? chunk : nullptr};
    return id;
}

bool MixerAudio::beginDecoding(const std::string& path) {
    const auto located = assets().locate(path);
    if (!located) {
        effects_[path] = nullptr;
        return false;
    }
    decoding_[path] = std::async(std::launch::async, [file = *located, path, self = std::weak_ptr(self_)] {
        Mix_Chunk* chunk = readEffect(file);
        // SDL keeps an error's text for each thread, which would outlive this one.
        SDL_TLSCleanup();
        // Posted rather than done here, so that the decoding thread does not touch the maps. The
        // weak pointer lets the call find out that the audio has closed.
        stage().post([path, self] {
            if (const auto audio = self.lock(); audio && *audio) (*audio)->decoded(path);
        });
        return chunk;
    });
    return true;
}

void MixerAudio::decoded(const std::string& path) {
    auto entry = decoding_.extract(path);
    if (entry.empty()) return;  // already kept, when the device was let go
    // Waits if need be: the call is posted just before the thread returns its chunk.
    Mix_Chunk* chunk = entry.mapped().get();
    if (!chunk) report("damaged sound " + path);
    effects_[path] = chunk;
    // Plays of a damaged effect are dropped here too, or they would wait for ever.
    std::erase_if(waiting_, [&](const Waiting& waiting) {
        if (waiting.path != path) return false;
        if (chunk && device_ == Device::open) start(chunk, waiting.looped, waiting.id);
        return true;
    });
}

// Before the device closes, since an effect is decoded into its format.
void MixerAudio::finishDecoding() {
    while (!decoding_.empty()) {
        decoded(decoding_.begin()->first);
    }
}

void MixerAudio::stopEffect(SoundId id) {
    // A waiting effect has no channel yet, so removing it is enough.
    if (std::erase_if(waiting_, [id](const Waiting& waiting) { return waiting.id == id; }) > 0) return;
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (channel == channels_.end()) return;
    *channel = {};
    // The entry is cleared even without a device, so that a loop stopped during a pause does not
    // come back.
    if (device_ == Device::open) mixer().Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void MixerAudio::stopAllEffects() {
    waiting_.clear();
    channels_ = {};
    if (device_ == Device::open) mixer().Mix_HaltChannel(-1);
}

void MixerAudio::forgetSilentEffects() {
    std::erase_if(effects_, [this](const auto& entry) {
        const auto& [path, chunk] = entry;
        // Null entries stay, as they record a failure and hold no memory of the mixer's.
        if (!chunk || isHeard(chunk)) return false;
        mixer().Mix_FreeChunk(chunk);
        return true;
    });
}

// A loop is still wanted while the device is let go, to be played again when it comes back.
bool MixerAudio::isHeard(const Mix_Chunk* chunk) const {
    for (int index = 0; index < kChannels; ++index) {
        if (channels_[index].loop == chunk) return true;
        // A channel can still name its last chunk after it has ended, hence the check that it is
        // playing.
        if (device_ == Device::open && mixer().Mix_Playing(index) && mixer().Mix_GetChunk(index) == chunk)
            return true;
    }
    return false;
}

void MixerAudio::playMusic(const std::string& path) {
    stopMusic();
    // Comes before musicPath_ is set: ensureOpen() starts whatever music is named there, and the
    // new piece would be loaded twice. Without a device the path is still kept for a later resume.
    const bool isOpen = ensureOpen();
    musicPath_ = path;
    if (isOpen) startMusic();
}

void MixerAudio::startMusic() {
    if (musicPath_.empty()) return;
    music_ = loadMusic(musicPath_);
    // Loops for ever, with no fade. SDL_mixer gives a negative position when it cannot tell one,
    // and the music then starts from the beginning.
    if (music_) mixer().Mix_FadeInMusicPos(music_, -1, 0, std::max(musicStartSeconds_, 0.0));
}

void MixerAudio::stopMusic() {
    musicPath_.clear();
    musicStartSeconds_ = 0;
    if (music_) mixer().Mix_FreeMusic(std::exchange(music_, nullptr));
}

void MixerAudio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    if (device_ == Device::open) mixer().Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::queueSamples(std::span<const std::int16_t> samples) {
    if (!ensureOpen()) return;
    const std::lock_guard lock(queuedMutex_);
    queued_.insert(queued_.end(), samples.begin(), samples.end());
}

void MixerAudio::dropQueuedSamples() {
    const std::lock_guard lock(queuedMutex_);
    queued_.clear();
}

// Runs on the device's thread.
void MixerAudio::mixQueued(void* self, std::uint8_t* output, int bytes) {
    MixerAudio& audio = *static_cast<MixerAudio*>(self);
    const std::lock_guard lock(audio.queuedMutex_);
    for (std::int16_t& mixed : std::span(reinterpret_cast<std::int16_t*>(output), bytes / 2)) {
        if (audio.queued_.empty()) return;
        // The sum is an int, so 30000 + 10000 is cut to 32767 instead of wrapping round to -25536.
        mixed = static_cast<std::int16_t>(std::clamp(mixed + audio.queued_.front(), INT16_MIN, INT16_MAX));
        audio.queued_.pop_front();
    }
}

}  // namespace engine
