/*
 * Decodes a sound file through SDL_mixer into interleaved 16-bit stereo samples, which the other
 * methods then measure. The constructor opens the mixer, copies the samples and shuts SDL down
 * again, so that a recording holds no device.
 */
#include "Recording.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "sound/Audio.h"

namespace bake {

Recording::Recording(const fs::path& file) {
    // The driver is chosen when audio is opened, so this has to come first; the dummy one needs no
    // sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    // Few frames a buffer, because closing the device waits for two of them.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 256, nullptr, 0) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        // The length is in bytes: 1000 bytes are 500 samples, or 250 frames of left and right.
        samples_.resize(chunk->alen / sizeof(short));
        SDL_memcpy(samples_.data(), chunk->abuf, chunk->alen);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    // Checked after the shutdown, so that a file that fails to load leaves no device open.
    if (samples_.empty()) throw std::runtime_error("cannot decode " + file.string());
}

double Recording::seconds() const {
    return double(frames()) / kSampleRate;
}

double Recording::at(long frame, int channel) const {
    // Adding one length lets frame -1 of 100 give 99; frames below -frames() are out of range.
    return samples_[2 * ((frame + frames()) % frames()) + channel] / 32768.0;
}

double Recording::peak(long first, long end) const {
    double largest = 0;
    for (long frame = first; frame < end; ++frame) {
        largest = std::max({largest, std::abs(at(frame, 0)), std::abs(at(frame, 1))});
    }
    return largest;
}

double Recording::loudness() const {
    Audio audio(frames(), false);
    for (long frame = 0; frame < frames(); ++frame) {
        audio.add(frame, at(frame, 0), at(frame, 1));
    }
    return audio.loudness();
}

}  // namespace bake
