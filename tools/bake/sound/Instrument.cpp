/*
 * Turns a written part into sound by driving FluidSynth without a sound card. playInstrument()
 * makes two events of each note, one to strike the key and one to let it go, sorts them, and has a
 * Sampler render up to the frame of each event before acting on it. The dice are thrown while the
 * notes are read, in the order of the score.
 */
#include "sound/Instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <memory>

#include "sound/Score.h"
#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

/// General MIDI programs, counted from 0.
const std::map<std::string, int> kPrograms{{"celesta", 8},     {"glockenspiel", 9}, {"music box", 10},
                                           {"vibraphone", 11}, {"marimba", 12},     {"bass", 32},
                                           {"harp", 46},       {"strings", 49},     {"trumpet", 56},
                                           {"clarinet", 71},   {"flute", 73},       {"applause", 126}};

/// Seconds that the last note and the room are given to die away.
constexpr double kTail = 4;
/// No player strikes two notes quite alike.
constexpr double kVelocityReach = 4;

/// One instrument of the soundfont in a small hall.
class Sampler {
public:
    Sampler(int program, double reverb) {
        // FluidSynth fills its shared tables at first use, without making other threads wait.
        static std::mutex mutex;
        // Held until the constructor ends, so soundfonts load one at a time. Playing goes on
        // outside it, as each Sampler has a synthesizer of its own.
        const std::scoped_lock lock(mutex);
        const char* noDrivers[] = {nullptr};
        // The empty list leaves no audio driver to start. FluidSynth wants this call before any
        // settings exist.
        fluid_audio_driver_register(noDrivers);

        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings_.get(), "synth.reverb.width", 0.8);
        synth_.reset(new_fluid_synth(settings_.get()));

        const int font = fluid_synth_sfload(synth_.get(), BAKE_SOUNDFONT, false);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth_.get(), 0, font, 0, program) != FLUID_OK) {
            throw Error("cannot load the soundfont " BAKE_SOUNDFONT);
        }
        fluid_synth_set_interp_method(synth_.get(), 0, FLUID_INTERP_HIGHEST);
        // The generator counts in tenths of a percent: a reverb of 0.25 sends 250, or 25%.
        fluid_synth_set_gen(synth_.get(), 0, GEN_REVERBSEND, float(1000 * reverb));
    }

    void press(int key, int velocity) {
        // If key 60 is struck at beats 0 and 2 and let go at 3 and 4, the count runs 1, 2, 1, 0,
        // and only the last release reaches the synthesizer.
        ++held_[key];
        fluid_synth_noteon(synth_.get(), 0, key, velocity);
    }

    /// A key that was struck again while it rang stays down for the later note.
    void release(int key) {
        if (--held_[key] == 0) fluid_synth_noteoff(synth_.get(), 0, key);
    }

    void playUntil(size_t frame, Audio& audio) {
        std::array<float, 1024> left, right;
        while (now_ < frame) {
            const size_t count = std::min(left.size(), frame - now_);
            fluid_synth_write_float(synth_.get(), int(count), left.data(), 0, 1, right.data(), 0, 1);
            for (size_t i = 0; i < count; ++i) {
                audio.add(now_++, left[i], right[i]);
            }
        }
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr,
                                                                                  delete_fluid_settings};
    // Declared after the settings and so destroyed before them, as it uses them while it lives.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    std::map<int, int> held_;
    size_t now_ = 0;
};

struct Event {
    size_t frame;
    /// 0 lets the key go.
    int velocity;
    int key;

    // The order of the members matters: at the same frame, velocity 0 sorts first, so a key
    // repeated at once is let go before it is struck again.
    auto operator<=>(const Event&) const = default;
};

std::string joinedLines(const json::Value& notes) {
    if (!notes.IsArray()) return json::text(notes, "notes");
    std::string text;
    for (const json::Value& line : notes.GetArray()) {
        text += json::text(line, "notes") + ' ';
    }
    return text;
}

}  // namespace

void playInstrument(const json::Value& part, Metre metre, Dice& dice, Audio& audio) {
    json::allowOnly(part, {"instrument", "notes", "ring", "early", "reverb", "level", "pan"});
    const std::string name = json::text(json::require(part, "instrument"), "instrument");
    if (!kPrograms.contains(name)) throw Error("unknown instrument \"" + name + '"');
    const double ring = json::numberWithin(part, "ring", 0, 10, 0);
    const size_t early = framesIn(json::numberWithin(part, "early", 0, audio.seconds(), 0));
    if (early > 0 && !audio.loops()) throw Error("only a part of a loop can be \"early\"");
    const double beat = 60 / metre.beatsPerMinute;

    std::vector<Event> events;
    for (const Note& note : readScore(joinedLines(json::require(part, "notes")), metre.beatsPerBar)) {
        const size_t start = framesIn(note.start * beat);
        if (start >= audio.frames()) throw Error("the notes go on after the end of the sound");
        // The dynamics of a score run from 48 to 98, so a stroke stays between 44 and 102 and
        // cannot become 0, the mark of a release.
        events.push_back({start, note.velocity + int(std::lround(dice.within(kVelocityReach))), note.key});
        events.push_back({framesIn((note.start + note.length) * beat + ring), 0, note.key});
    }
    std::ranges::sort(events);

    Sampler sampler(kPrograms.at(name), json::numberWithin(part, "reverb", 0, 1, 0.25));
    for (const auto& [frame, velocity, key] : events) {
        sampler.playUntil(frame, audio);
        velocity > 0 ? sampler.press(key, velocity) : sampler.release(key);
    }
    // A loop is rendered past its end, and add() lays that tail over its beginning, so the last
    // notes die away across the seam.
    sampler.playUntil(audio.frames() + (audio.loops() ? framesIn(ring + kTail) : 0), audio);
    // With 0.5 s in a loop of 8 s, what lay at 0.5 s now comes first, and the opening half second
    // moves to 7.5 s, as an upbeat.
    audio.advance(early);
}

}  // namespace bake
