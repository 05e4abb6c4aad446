/*
 * Synthesizes a part from noise, a sine or a sawtooth. playVoice() reads the part into one Voice,
 * takes the times from startsOf(), and at each of them renders the voice afresh with its own
 * tuning, gain and place between the channels. A rendering runs from source() through filtered()
 * to level(). All throws come from one sequence of dice, so adding, dropping or moving one changes
 * those after it.
 */
#include "sound/Voice.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "support/Geometry.h"
#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

using json::Value;
using std::numbers::pi;

// In Hz, the limit for the centre of a filter. It must stay below half the sample rate, 22050,
// where the tangent in Resonator::pass() has its pole.
constexpr double kHighestPitch = 18000;

/// A value that changes with time: a number, or points [seconds, value] joined by straight lines.
class Curve {
public:
    Curve(const Value& value, const std::string& what) {
        if (value.IsNumber()) {
            points_.push_back({0, value.GetDouble()});
            return;
        }
        for (const Value& point : json::array(value, what)) {
            const auto pair = json::numbers(point, 2, what);
            points_.push_back({pair[0], pair[1]});
        }
        // Equal times are allowed and make a jump: from that time on, at() gives the later value.
        if (points_.empty() || points_.front().x < 0 || !std::ranges::is_sorted(points_, {}, &Point::x)) {
            throw Error('"' + what + "\" must have its points in the order of time");
        }
    }

    [[nodiscard]] double end() const { return points_.back().x; }

    [[nodiscard]] double at(double time) const {
        // `next` is the first point later than `time`, so the division below is never by 0.
        // Outside the points the nearest value holds. With [0, 200] and [2, 400], a time of 0.5
        // gives 250.
        const auto next = std::ranges::upper_bound(points_, time, {}, &Point::x);
        if (next == points_.begin()) return next->y;
        const Point last = *std::prev(next);
        return next == points_.end() ? last.y
                                     : std::lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
    }

private:
    std::vector<Point> points_;
};

/// A band-pass filter in state-variable form, which stays calm while its centre moves.
class Resonator {
public:
    double pass(double input, double centre, double q) {
        const double g = std::tan(pi * std::clamp(centre, 1.0, kHighestPitch) / kSampleRate);
        // Uses both states as the last sample left them, so they may be updated only afterwards.
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / q));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // The band peaks at q times the input, so this brings the gain at the centre to 1, however
        // narrow the band is.
        return band / q;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

struct Band {
    Curve centre;
    double q;
    double gain;
};

/// What one sounding of a part is like.
class Voice {
public:
    explicit Voice(const Value& part) {
        const std::string wave = json::text(json::require(part, "wave"), "wave");
        if (wave != "noise" && wave != "sine" && wave != "saw") throw Error("unknown wave \"" + wave + '"');
        isSaw_ = wave == "saw";
        if (wave != "noise") pitch_.emplace(json::require(part, "pitch"), "pitch");
        if (const Value* vibrato = json::find(part, "vibrato"))
            vibrato_ = json::numbers(*vibrato, 2, "vibrato");
        if (const Value* envelope = json::find(part, "envelope")) envelope_.emplace(*envelope, "envelope");
        attack_ = json::numberWithin(part, "attack", 0.0001, 1, 0.001);
        // 0 means that no decay was given. Without an envelope, that makes the voice steady.
        decay_ = json::numberWithin(part, "decay", 0.001, 10, 0);
        if (const Value* bands = json::find(part, "bands")) {
            for (const Value& band : json::array(*bands, "bands")) {
                json::allowOnly(band, {"centre", "q", "level"});
                bands_.push_back({Curve(json::require(band, "centre"), "centre"),
                                  json::numberWithin(band, "q", 0.1, 500, 1),
                                  gainOf(json::numberOr(band, "level", 0))});
            }
        }
    }

    /// A steady voice lasts as long as the whole sound.
    [[nodiscard]] bool steady() const { return !envelope_ && decay_ == 0; }
    // An envelope takes the place of attack and decay, and its last point ends the sounding.
    [[nodiscard]] double seconds() const { return envelope_ ? envelope_->end() : attack_ + decay_; }

    /// `tuning` multiplies every frequency.
    [[nodiscard]] std::vector<double> render(size_t frames, double tuning, Dice& dice) const {
        std::vector<double> samples = source(frames, tuning, dice);
        if (!bands_.empty()) samples = filtered(samples, tuning);
        // The level comes after the filters, so that it shapes their ringing too.
        for (size_t i = 0; i < frames; ++i) {
            samples[i] *= level(timeOf(i));
        }
        return samples;
    }

private:
    static double timeOf(size_t frame) { return double(frame) / kSampleRate; }

    /// The jump is rounded over two samples, which would otherwise alias.
    static double saw(double phase, double step) {
        const double value = 2 * phase - 1;
        // Both ends of the wave are bent to meet at 0. At 441 Hz a step is 0.01, and a phase of
        // 0.005 gives -0.99 + 0.25 = -0.74.
        if (phase < step) return value + std::pow(1 - phase / step, 2);
        if (phase > 1 - step) return value - std::pow(1 - (1 - phase) / step, 2);
        return value;
    }

    [[nodiscard]] std::vector<double> source(size_t frames, double tuning, Dice& dice) const {
        std::vector<double> samples(frames);
        if (!pitch_) {
            std::ranges::generate(samples, [&] { return dice.within(1); });
            return samples;
        }
        // Thrown anew for each sounding, so that overlapping ones do not sway in step.
        const double vibratoStart = dice.within(pi);
        double phase = 0;
        for (size_t i = 0; i < frames; ++i) {
            const double sway = vibrato_[1] * std::sin(vibratoStart + 2 * pi * vibrato_[0] * timeOf(i));
            const double step = pitch_->at(timeOf(i)) * tuning * (1 + sway) / kSampleRate;
            samples[i] = isSaw_ ? saw(phase, step) : std::sin(2 * pi * phase);
            // Adding up steps keeps the wave unbroken while the pitch moves. Whole turns are
            // dropped, as saw() needs a phase between 0 and 1.
            phase = std::fmod(phase + step, 1);
        }
        return samples;
    }

    [[nodiscard]] std::vector<double> filtered(const std::vector<double>& input, double tuning) const {
        std::vector<double> output(input.size());
        // The bands stand side by side: each filters the same input, and their outputs are summed.
        for (const Band& band : bands_) {
            // Two in a row: the flanks of one let too much hiss through.
            Resonator first, second;
            const auto pass = [&](size_t i) {
                const double centre = band.centre.at(timeOf(i)) * tuning;
                return second.pass(first.pass(input[i], centre, band.q), centre, band.q);
            };
            // A steady voice begins with the filters as its end leaves them, and so can loop.
            for (size_t i = 0; steady() && i < input.size(); ++i) {
                pass(i);
            }
            for (size_t i = 0; i < input.size(); ++i) {
                output[i] += band.gain * pass(i);
            }
        }
        return output;
    }

    [[nodiscard]] double level(double time) const {
        if (envelope_) return envelope_->at(time);
        if (steady()) return 1;
        // Rises in a straight line to 1, then falls evenly in decibels to -60, a gain of 0.001,
        // just where seconds() ends the sounding. Halfway through the decay it is at -30 dB, about
        // 0.032.
        return time < attack_ ? time / attack_ : gainOf(-60 * (time - attack_) / decay_);
    }

    bool isSaw_ = false;
    /// Noise has none.
    std::optional<Curve> pitch_;
    /// Its rate in Hz, and its depth as a share of the pitch.
    std::vector<double> vibrato_{0, 0};
    std::vector<Band> bands_;
    std::optional<Curve> envelope_;
    double attack_ = 0;
    double decay_ = 0;
};

/// The seconds at which a part sounds.
std::vector<double> startsOf(const Value& part, double soundLength, Dice& dice) {
    std::vector<double> starts;
    if (const Value* list = json::find(part, "at"); list && list->IsArray()) {
        starts = json::numbers(*list, list->Size(), "at");
        if (std::ranges::any_of(starts, [&](double start) { return start < 0 || start >= soundLength; })) {
            throw Error("\"at\" lies outside the sound");
        }
        // With a list, "until", "every" and "scatter" are not read.
        return starts;
    }
    const double first = json::numberWithin(part, "at", 0, soundLength, 0);
    const double until = json::numberWithin(part, "until", first, soundLength, soundLength);
    if (const double every = json::numberWithin(part, "every", 0.001, soundLength, 0); every > 0) {
        // Compared in frames, so that rounding cannot add a start at `until` itself, which at the
        // end of a loop would wrap round to frame 0. Every 0.5 s from 0 to 2 gives 0, 0.5, 1 and
        // 1.5.
        for (int i = 0; framesIn(first + i * every) < framesIn(until); ++i) {
            starts.push_back(first + i * every);
        }
    } else if (const double count = json::numberWithin(part, "scatter", 1, 10000, 0); count > 0) {
        // One in each equal share of the time, so that chance leaves no holes.
        for (int i = 0; i < count; ++i) {
            // With 4 starts over 8 s, the second throws between 1 and 2 and so lands between 2 and
            // 4 s.
            starts.push_back(std::lerp(first, until, dice.between(i, i + 1) / count));
        }
    } else {
        starts.push_back(first);
    }
    return starts;
}

}  // namespace

void playVoice(const Value& part, Dice& dice, Audio& audio) {
    json::allowOnly(part, {"wave", "pitch", "vibrato", "bands", "envelope", "attack", "decay", "at", "every",
                           "scatter", "until", "detune", "uneven", "spread", "level", "pan"});
    const Voice voice(part);
    // At the full length, a steady voice that starts late in a loop wraps round and covers each
    // frame once.
    const size_t frames = voice.steady() ? audio.frames() : framesIn(voice.seconds());
    const double detune = json::numberWithin(part, "detune", 0, 24, 0);
    const double uneven = json::numberWithin(part, "uneven", 0, 60, 0);
    const double spread = json::numberWithin(part, "spread", 0, 1, 0);

    for (const double start : startsOf(part, audio.seconds(), dice)) {
        // In semitones: a `detune` of 12 gives factors from 0.5 to 2, an octave either way.
        const double tuning = std::exp2(dice.within(detune) / 12);
        const double gain = gainOf(dice.between(-uneven, 0));
        const Balance balance(dice.within(spread));
        size_t frame = framesIn(start);
        for (const double sample : voice.render(frames, tuning, dice)) {
            audio.add(frame++, sample * gain * balance.left, sample * gain * balance.right);
        }
    }
}

}  // namespace bake
