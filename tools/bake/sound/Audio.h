#pragma once

#include <cmath>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

[[nodiscard]] inline size_t framesIn(double seconds) {
    return size_t(std::lround(seconds * kSampleRate));
}

[[nodiscard]] inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Stereo sound of a fixed length, silent at first. Full scale is 1.
class Audio {
public:
    Audio(size_t frames, bool loops) : samples_(2 * frames), loops_(loops) {}

    [[nodiscard]] size_t frames() const { return samples_.size() / 2; }
    [[nodiscard]] double seconds() const { return double(frames()) / kSampleRate; }
    [[nodiscard]] bool loops() const { return loops_; }
    /// Left and right in turn.
    [[nodiscard]] const std::vector<float>& samples() const { return samples_; }

    /// Past the end, a loop goes on at its beginning, and any other sound takes no more.
    void add(size_t frame, double left, double right);
    /// `pan` runs from -1, left, to 1, right.
    void mix(const Audio& other, double pan);
    /// Makes a loop begin `count` frames further on.
    void advance(size_t count);
    /// Takes the last `share` of the sound smoothly down to silence.
    void fadeOut(double share);
    /// Throws if it is silent.
    void setLoudness(double lufs);

    /// The largest sample, in dBFS.
    [[nodiscard]] double peak() const;
    /// That of the loudest 400 ms, in LUFS.
    [[nodiscard]] double loudness() const;

private:
    std::vector<float> samples_;
    bool loops_;
};

/// The gains of the two channels that keep a sound's power at any `pan`.
struct Balance {
    explicit Balance(double pan) : left(std::sqrt(1 - pan)), right(std::sqrt(1 + pan)) {}

    double left;
    double right;
};

}  // namespace bake
