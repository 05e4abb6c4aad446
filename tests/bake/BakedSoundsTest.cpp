// The game's own music and effects, measured as SDL_mixer decodes them.

#include <gmock/gmock.h>

#include <set>

#include "Recording.h"
#include "sound/Audio.h"
#include "support/Json.h"

namespace bake {
namespace {

const std::string kMusic = "bg";
// These run on from their end into their start, so they need no quiet ending but must join without
// a jump. Names are file names without their extension, as are the keys of `sounds`.
const std::set<std::string> kLoops{kMusic,    "biao",         "chuifengji", "fengrenji",
                                   "jiandao", "lizilingling", "pentou"};
const std::set<std::string> kTaps{"click_btn", "dianduihuakuang", "doudou", "drop_music", "shua", "xiangji"};

// Keeps the length that the table asks for beside the decoded sound, so that the two can be
// compared.
struct Sound {
    Recording recording;
    double writtenSeconds;
};

class BakedSounds : public testing::Test {
protected:
    // Every table entry is loaded, so a new sound comes under the general checks without being
    // named here.
    BakedSounds() {
        const fs::path tables = fs::path(ASSET_SOURCES) / "sound";
        for (const std::string& table : filesUnder(tables, ".json")) {
            const json::Document entries = json::parse(readFile(tables / table));
            for (const json::Value& entry : entries.GetArray()) {
                const fs::path file = fs::path(BAKED_ASSETS) / entry["out"].GetString();
                sounds.emplace(file.stem(), Sound{Recording(file), entry["seconds"].GetDouble()});
            }
        }
    }

    std::map<std::string, Sound> sounds;
};

/// How sharply the wave bends at the frames from `first` up to `end`: a click stands out in this.
double roughness(const Recording& sound, long first, long end) {
    // The second difference is 0 on a straight slope, as 1 - 2 * 2 + 3, and large at a jump. It
    // reads one frame beyond the range on either side.
    double largest = 0;
    for (long i = first; i < end; ++i) {
        for (const int channel : {0, 1}) {
            const double bend =
                sound.at(i - 1, channel) - 2 * sound.at(i, channel) + sound.at(i + 1, channel);
            largest = std::max(largest, std::abs(bend));
        }
    }
    return largest;
}

TEST_F(BakedSounds, NoneClipsOrEndsInAClick) {
    for (const auto& [name, sound] : sounds) {
        EXPECT_LT(sound.recording.peak(), gainOf(-1)) << name;
        // For a sound that is played once, the last two milliseconds must have faded almost to
        // nothing. The negative start counts back from the end.
        if (!kLoops.contains(name)) {
            EXPECT_LT(sound.recording.peak(-long(framesIn(0.002)), 0), gainOf(-60)) << name;
        }
    }
}

TEST_F(BakedSounds, TapsAreShortAndStartAtOnce) {
    for (const std::string& name : kTaps) {
        const Recording& tap = sounds.at(name).recording;
        // Short, and within the first 30 milliseconds already louder than a quarter of its peak,
        // so a tap is heard as it happens.
        EXPECT_LT(tap.seconds(), 0.4) << name;
        EXPECT_GT(tap.peak(0, long(framesIn(0.03))), tap.peak() / 4) << name;
    }
}

TEST_F(BakedSounds, LoopsHaveNoPaddingAndNoSeam) {
    const auto nearby = long(framesIn(0.02));
    for (const std::string& name : kLoops) {
        const auto& [loop, writtenSeconds] = sounds.at(name);
        // The count has to match to the frame, since padding would be heard as a gap at each turn
        // of the loop.
        EXPECT_EQ(size_t(loop.frames()), framesIn(writtenSeconds)) << name;
        // The frames -1 and 0 meet at the joint. It may bend no more than the sound does within 20
        // milliseconds on either side, and those two ranges stop short of the joint so that it is
        // not measured against itself.
        EXPECT_LE(roughness(loop, -1, 1), std::max(roughness(loop, -nearby, -2), roughness(loop, 2, nearby)))
            << name;
    }
}

TEST_F(BakedSounds, TheMusicIsLongAndLiesBelowEffectsThatAreAlikeInLoudness) {
    // Extracting takes the music out of the map, which leaves only effects for the loop below.
    const Recording music = sounds.extract(kMusic).mapped().recording;
    EXPECT_GE(music.seconds(), 60);
    const double musicLoudness = music.loudness();
    // Each effect lies more than 3 and less than 10 above the music, so any two effects are less
    // than 7 apart.
    for (const auto& [name, effect] : sounds) {
        // Even the music's loudest moment stays under the softest effect.
        EXPECT_THAT(effect.recording.loudness() - musicLoudness,
                    testing::AllOf(testing::Gt(3), testing::Lt(10)))
            << name;
    }
}

}  // namespace
}  // namespace bake
