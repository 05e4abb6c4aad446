/*
 * Writes into a buffer of interleaved floats, shapes it and measures it. Sound enters through
 * add(), directly or by way of mix(), so one place decides what happens past the end.
 * setLoudness() builds on loudness(), which feeds the buffer to a libebur128 meter and keeps the
 * highest reading.
 */
#include "sound/Audio.h"

#include <ebur128.h>

#include <algorithm>
#include <memory>
#include <numbers>

#include "support/Problems.h"

namespace bake {
namespace {

// 50 ms, or 2205 frames. The windows of 400 ms overlap, so the loudest one is found to within a
// step.
constexpr size_t kMeterStep = kSampleRate / 20;
constexpr double kSilence = -120;  // LUFS

}  // namespace

void Audio::add(size_t frame, double left, double right) {
    if (frame >= frames()) {
        if (!loops_) return;
        frame %= frames();
    }
    samples_[2 * frame] += float(left);
    samples_[2 * frame + 1] += float(right);
}

void Audio::mix(const Audio& other, double pan) {
    const Balance balance(pan);
    for (size_t i = 0; i < other.frames(); ++i) {
        add(i, other.samples_[2 * i] * balance.left, other.samples_[2 * i + 1] * balance.right);
    }
}

void Audio::advance(size_t count) {
    // Two floats make a frame, so left stays left. `count` must not exceed frames().
    std::ranges::rotate(samples_, samples_.begin() + ptrdiff_t(2 * count));
}

void Audio::fadeOut(double share) {
    const auto length = size_t(share * double(frames()));
    for (size_t remaining = 0; remaining < length; ++remaining) {
        // Half a cosine, 0 at the last frame. With 1000 frames and a share of 0.5, frame 749 gets
        // 0.5.
        const auto gain = float(0.5 - 0.5 * std::cos(std::numbers::pi * double(remaining) / double(length)));
        const size_t frame = frames() - 1 - remaining;
        samples_[2 * frame] *= gain;
        samples_[2 * frame + 1] *= gain;
    }
}

void Audio::setLoudness(double lufs) {
    const double now = loudness();
    if (now <= kSilence) throw Error("nothing sounds");
    const auto gain = float(gainOf(lufs - now));
    for (float& sample : samples_) {
        sample *= gain;
    }
}

double Audio::peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    return 20 * std::log10(std::max(-lowest, highest));
}

double Audio::loudness() const {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(2, kSampleRate, EBUR128_MODE_M));
    double loudest = kSilence;
    for (size_t at = 0; at < frames(); at += kMeterStep) {
        double momentary = kSilence;
        ebur128_add_frames_float(meter.get(), &samples_[2 * at], std::min(kMeterStep, frames() - at));
        ebur128_loudness_momentary(meter.get(), &momentary);
        // Digital silence reads as minus infinity, so the floor of -120 stays, which setLoudness()
        // refuses.
        loudest = std::max(loudest, momentary);
    }
    return loudest;
}

}  // namespace bake
