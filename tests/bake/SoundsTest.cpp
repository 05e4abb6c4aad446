/*
 * Bakes one-second sounds to MP3, decodes them with Recording and checks what can be heard: when a
 * note starts, how strong a frequency is, and whether a loop joins at its seam. MP3 does not keep
 * samples exactly, so the checks have tolerances. The score reader is tested directly, and faulty
 * tables by their messages.
 */
#include <complex>
#include <numbers>

#include "Bakery.h"
#include "Recording.h"
#include "sound/Audio.h"
#include "sound/Score.h"

namespace bake {
namespace {

using std::numbers::pi;

class Sounds : public Bakery {
protected:
    // The sound is fixed at one second and one part; the tests for loops and late notes count on
    // that length.
    static std::string table(const std::string& keys, const std::string& part) {
        return R"([{"out": "a.mp3", "seconds": 1, )" + keys + R"(, "parts": [)" + part + "]}]";
    }

    Recording bakeSound(const std::string& keys, const std::string& part) {
        put("sound/all.json", table(keys, part));
        bake();
        return Recording(baked("a.mp3"));
    }
};

/// The amplitude of one frequency in the tenth of a second from `start`.
double strengthOf(double hertz, const Recording& sound, double start) {
    const auto first = long(framesIn(start)), count = long(framesIn(0.1));
    // Turns the left channel against the given frequency and sums. A sine of amplitude A adds up
    // to about A × count / 2, hence the factor 2 / count below; other frequencies nearly cancel
    // out.
    std::complex<double> sum;
    for (long i = 0; i < count; ++i) {
        sum += sound.at(first + i, 0) * std::polar(1.0, 2 * pi * hertz * double(i) / kSampleRate);
    }
    return 2 * std::abs(sum) / double(count);
}

TEST(Score, ReadsNotesChordsRestsAndDynamics) {
    // Time runs on in beats: C4 takes 1 and the rest 0.5, so the chord starts at 1.5 and ends at
    // 3, the first bar line. The rest of 6 fills two bars, which puts A4 at 9. The last number is
    // the strength, 84 until a dynamic mark changes it.
    EXPECT_THAT(readScore("C4 -:.5 p F#5+Bb2:1.5 | -:6 | f A4", 3),
                testing::ElementsAre(Note{0, 1, 60, 84}, Note{1.5, 1.5, 78, 60}, Note{1.5, 1.5, 46, 60},
                                     Note{9, 1, 69, 98}));
}

TEST_F(Sounds, AnInstrumentPlaysEachNoteAtItsTimeAndPitch) {
    const Recording sound =
        bakeSound(R"("loudness": -20, "tempo": 300)", R"({"instrument": "celesta", "notes": "- A5 E6"})");
    // At tempo 300 a beat lasts 0.2 s, so A5 (880 Hz) starts at 0.2 and E6 (1319 Hz) at 0.4. The
    // windows from 0.25 and 0.45 lie within one note each.
    EXPECT_LT(sound.peak(0, long(framesIn(0.18))), 0.001);
    EXPECT_GT(strengthOf(880, sound, 0.25), 10 * strengthOf(1319, sound, 0.25));
    EXPECT_GT(strengthOf(1319, sound, 0.45), 10 * strengthOf(1319, sound, 0.25));
}

TEST_F(Sounds, ALoopedToneComesBackPureAcrossItsSeam) {
    // The filter shifts the wave, so that the seam does not fall on a zero crossing.
    const Recording sound = bakeSound(R"("loop": true, "loudness": -20)",
                                      R"({"wave": "sine", "pitch": 1000, "bands": [{"centre": 1600}]})");
    ASSERT_EQ(sound.frames(), kSampleRate);
    EXPECT_NEAR(sound.peak(), gainOf(-20), 0.01) << "at 1 kHz, LUFS and dBFS agree";
    // In a pure tone, every sample follows from the two before it.
    const double factor = 2 * std::cos(2 * pi * 1000 / kSampleRate);
    // The range crosses the seam, as negative frames are read from the end of the loop. A jump or
    // a bend there would break the recurrence sin(wn) = 2 cos(w) sin(w(n-1)) - sin(w(n-2)).
    for (long i = -100; i < 100; ++i) {
        ASSERT_NEAR(sound.at(i, 0), factor * sound.at(i - 1, 0) - sound.at(i - 2, 0), 0.0002) << i;
    }
}

TEST_F(Sounds, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    // The first tone starts 0.05 s before the end and decays past it. The last note stands at 0
    // but starts early, so that its beginning has to wrap backwards.
    for (const char* part : {R"({"wave": "sine", "pitch": 880, "at": 0.95, "decay": 0.8})",
                             R"({"instrument": "celesta", "notes": "-:.95 A5:.5"})",
                             R"({"instrument": "celesta", "notes": "A5:.5", "early": 0.05})"}) {
        const Recording sound = bakeSound(R"("loop": true, "loudness": -24)", part);
        EXPECT_GT(strengthOf(880, sound, 0), 0.02) << part;
        EXPECT_GT(sound.peak(-1000, 0), 0.02) << part;
    }
}

TEST_F(Sounds, FaultsAreNamed) {
    const auto with = [](const std::string& part) {
        return table(R"("loudness": -20, "beatsPerBar": 3)", part);
    };
    // The parts are valid but for one fault each, so that no other message can come first.
    expectRefused("sound/bad.json",
                  {{"[\n{]", "line 2"},
                   {R"([{"out": "a.wav"}])", "not the path of an .mp3"},
                   {with(R"({"instrument": "harp", "notes": "H4"})"), "a.mp3: part 1: \"H4\" is not a note"},
                   {with(R"({"instrument": "harp", "notes": "C4:x"})"), "no proper length"},
                   {with(R"({"instrument": "harp", "notes": "C4:3 | C4:2 |"})"), "bar 2 has 2 beats"},
                   {with(R"({"instrument": "harp", "notes": "C4 C4"})"), "after the end"},
                   {with(R"({"instrument": "harp", "notes": "-"})"), "nothing sounds"},
                   {with(R"({"wave": "sine"})"), "\"pitch\" is missing"},
                   {with(R"({"wave": "noise", "every": 0})"), "\"every\" must be from"},
                   {with(R"({"wave": "noise", "envelope": [[1, 1], [0, 0]]})"), "in the order of time"},
                   {with(R"({"wave": "noise", "decay": 0.002})"), "peaks too high"}});
}

}  // namespace
}  // namespace bake
