/*
 * Plays sounds through the real mixer into a file and reads back what was heard. Every test sound
 * is one or two steady levels, and the levels of sounds that play together add up, so the newest
 * sample shows which of them are playing and how loud. The fixture writes the sounds as WAV files;
 * the tests then start, stop and pause them, and wait for the expected sum, because sounds are
 * decoded and played while the test goes on.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "Fixture.h"
#include "engine/audio/MixerAudio.h"
#include "engine/files/Assets.h"

namespace engine {
namespace {

using namespace testing;
using Samples = std::vector<std::int16_t>;
using namespace std::chrono_literals;

/// The real mixer on SDL's disk driver. The sounds are steady levels, so a sample tells which of them play.
class Mixer : public EngineTest {
protected:
    Mixer() {
        // The mixer is a member and so is built before this body runs. The variables still count
        // because it opens its device later than that, which the test without a device relies on
        // too.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pathOf("heard").c_str(), 1);
        // Samples are interleaved for two channels, so this is half a second of music. The three
        // levels differ enough that each mix has its own sum.
        putSound("music.wav", Samples(kSampleRate, 1000));
        putSound("hum.wav", Samples(1000, 200));
        putSound("hiss.wav", Samples(1000, 30));
    }

    void putSound(const std::string& name, const Samples& stereo) const {
        // Gives the value's four bytes in the machine's own order, which has to be little-endian,
        // as WAV files are.
        const auto number = [](std::uint32_t value) {
            return std::string(reinterpret_cast<char*>(&value), 4);
        };
        const std::string data(reinterpret_cast<const char*>(stereo.data()), 2 * stereo.size());
        // Two 16-bit fields share one number, the first in the low half: format 1 (PCM) with 2
        // channels, and 4 bytes per stereo frame with 16 bits per sample.
        const std::string format =
            number(2 << 16 | 1) + number(kSampleRate) + number(4 * kSampleRate) + number(16 << 16 | 4);
        // The 36 counts the header bytes that follow this size field: 1000 samples are 2000 bytes,
        // so it holds 2036.
        put(name, "RIFF" + number(36 + data.size()) + "WAVEfmt " + number(16) + format + "data" +
                      number(data.size()) + data);
    }

    /// What the device has played since it was last opened.
    [[nodiscard]] Samples heard() const {
        // The device may be writing meanwhile. Halving the size drops a sample of which only one
        // byte has arrived, and a file that is not there yet counts as empty.
        const std::string bytes = readFile(pathOf("heard")).value_or("");
        Samples samples(bytes.size() / 2);
        bytes.copy(reinterpret_cast<char*>(samples.data()), 2 * samples.size());
        return samples;
    }

    // Looks at the newest sample alone, so a level that is only passed through would also do.
    // False means that the wait ran out.
    [[nodiscard]] bool settlesAt(int level) const {
        return waitUntil([&] {
            const Samples samples = heard();
            return !samples.empty() && samples.back() == level;
        });
    }

    MixerAudio mixer_;
};

TEST_F(Mixer, MusicLoopsAndEffectsMixOnTopUntilEachIsStopped) {
    mixer_.setMusicVolume(0.5f);
    mixer_.playMusic("music.wav");
    const SoundId hum = mixer_.playEffect("hum.wav", true);
    mixer_.playEffect("hiss.wav", true);
    // Half of 1000 for the music, plus 200 and 30.
    ASSERT_TRUE(settlesAt(730));
    mixer_.stopEffect(hum);
    ASSERT_TRUE(settlesAt(530));

    // It takes the channel that the hum had, which the hum's id must no longer reach.
    mixer_.playEffect("hiss.wav", true);
    mixer_.stopEffect(hum);
    ASSERT_TRUE(settlesAt(560));

    // This sound outlasts the test and is no effect, so stopping all effects leaves 500 + 4, and
    // it has to be dropped separately before silence.
    mixer_.queueSamples(Samples(200 * kSampleRate, 4));
    mixer_.stopAllEffects();
    ASSERT_TRUE(settlesAt(504));
    mixer_.stopMusic();
    mixer_.dropQueuedSamples();
    EXPECT_TRUE(settlesAt(0));
}

TEST_F(Mixer, APauseLetsGoOfTheDeviceAndWhatIsStillWantedComesBack) {
    mixer_.playMusic("music.wav");
    mixer_.playEffect("hum.wav", true);
    const SoundId hiss = mixer_.playEffect("hiss.wav", true);
    mixer_.setPaused(true);
    // What is changed during the pause has to hold after it: the hiss stays away and the music
    // returns at half volume, so 500 + 200 = 700 is heard.
    mixer_.stopEffect(hiss);
    mixer_.setMusicVolume(0.5f);
    EXPECT_EQ(mixer_.playEffect("hiss.wav", false), 0);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

    mixer_.setPaused(false);
    EXPECT_TRUE(settlesAt(700));
}

TEST_F(Mixer, AfterAPauseTheMusicGoesOnWhereItWas) {
    Samples tune(200 * kSampleRate, 2000);
    std::fill_n(tune.begin(), 2 * kSampleRate, 1000);  // one second
    putSound("tune.wav", tune);
    mixer_.playMusic("tune.wav");
    ASSERT_TRUE(settlesAt(2000));
    mixer_.setPaused(true);
    mixer_.setPaused(false);
    ASSERT_TRUE(settlesAt(2000));
    // The file starts anew when the device is opened again, so a single sample of the first second
    // would mean that the music had started over.
    EXPECT_EQ(std::ranges::count(heard(), 1000), 0);
}

TEST_F(Mixer, ForgottenEffectsAreReadAnewButThoseStillHeardPlayOn) {
    mixer_.playEffect("hum.wav", true);
    mixer_.playEffect("hiss.wav", false);
    ASSERT_TRUE(settlesAt(200));
    const SoundId loop = mixer_.playEffect("hiss.wav", true);
    mixer_.setPaused(true);
    // The looping hiss is still wanted though the device is gone, so it must come back after the
    // pause.
    mixer_.forgetSilentEffects();
    mixer_.setPaused(false);
    ASSERT_TRUE(settlesAt(230));

    mixer_.stopEffect(loop);
    ASSERT_TRUE(settlesAt(200));
    mixer_.forgetSilentEffects();
    putSound("hum.wav", Samples(1000, 7));
    putSound("hiss.wav", Samples(1000, 5));
    mixer_.playEffect("hiss.wav", true);
    mixer_.playEffect("hum.wav", true);
    // The first hum plays on and the second one reuses its samples, while the silent hiss is read
    // anew: 200 + 200 + 5 = 405. Had the hum been read again too, the sum would be 212.
    EXPECT_TRUE(settlesAt(405));
}

TEST_F(Mixer, AMissingOrDamagedSoundIsNamedOnceAndTheOthersPlay) {
    put("damaged.mp3", "not a sound");
    for (const char* name : {"absent.mp3", "damaged.mp3"}) {
        Log reports;
        mixer_.playEffect(name, false);
        mixer_.playMusic(name);
        // One report comes for the effect and one for the music, perhaps in different rounds of
        // the wait, so they are gathered until both are there.
        ASSERT_TRUE(waitUntil([&] {
            std::ranges::copy(takeReports(), std::back_inserter(reports));
            return reports.size() >= 2;
        }));
        EXPECT_THAT(reports, ElementsAre(EndsWith(name), EndsWith(name)));
        EXPECT_EQ(mixer_.playEffect(name, false), 0);
    }
    mixer_.playEffect("hum.wav", true);
    EXPECT_TRUE(settlesAt(200));
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(Mixer, AnEffectIsDecodedAwayFromTheFrameAndWhatIsAskedMeanwhileHolds) {
    // Stopped at once, perhaps before it is decoded. If the stop were lost, the level would be 230
    // and not 30.
    mixer_.stopEffect(mixer_.playEffect("hum.wav", true));
    mixer_.playEffect("hiss.wav", true);
    ASSERT_TRUE(settlesAt(30));

    // A loop still being decoded when the device is let go comes back with it.
    putSound("buzz.wav", Samples(1000, 5));
    mixer_.playEffect("buzz.wav", true);
    mixer_.setPaused(true);
    const auto paused = std::chrono::steady_clock::now();
    // Gives the decoding time to finish while there is no device.
    ASSERT_TRUE(waitUntil([&] { return std::chrono::steady_clock::now() - paused > 50ms; }));
    mixer_.setPaused(false);
    EXPECT_TRUE(settlesAt(35));
}

TEST_F(Mixer, WithoutADeviceEverythingIsSilent) {
    // The folder does not exist, so the disk driver cannot create its file. The device is wanted
    // several times below, yet one report is all that may come.
    setenv("SDL_DISKAUDIOFILE", pathOf("absent/heard").c_str(), 1);
    mixer_.playMusic("music.wav");
    mixer_.setPaused(true);
    mixer_.setPaused(false);
    mixer_.stopEffect(1);
    EXPECT_EQ(mixer_.playEffect("hum.wav", true), 0);
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace engine
