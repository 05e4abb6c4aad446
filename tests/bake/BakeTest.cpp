/*
 * Bakes a tiny set of sources repeatedly, with edits in between, and checks that only what depends
 * on an edit is made anew, that earlier bakes leave no trace, and that faults keep being reported.
 * The counts rest on a chain of sources: the card's drawing uses a shape of another drawing, and
 * the hall's scene takes its position from the card. An edit shows only at the next bake.
 */
#include "Bakery.h"

namespace bake {
namespace {

using namespace testing;

/// A little of everything: five files in all.
class Baking : public Bakery {
protected:
    // Bakes to part1.png, part2.png, card.png, hall.csb and tap.mp3.
    Baking() {
        put("art/card.svg", drawing(R"(<use id="card" href="shapes.svg#apart"/>)"));
        put("pictures/all.json", R"([{"out": "part{n}.png", "n": [1, 2], "draw": "shapes.svg#part-{n}"},
                                     {"out": "card.png", "draw": "card.svg#card"}])");
        put("scenes/hall.json", R"({"children": [{"picture": "card.png", "position": "drawn"}]})");
        put("sound/all.json", R"([{"out": "tap.mp3", "seconds": 0.3, "loudness": -24, "parts": [
                                    {"instrument": "harp", "notes": "C5"},
                                    {"wave": "noise", "decay": 0.1, "scatter": 5, "detune": 3}]}])");
    }

    [[nodiscard]] std::map<std::string, std::string> fingerprints() const {
        std::map<std::string, std::string> result;
        for (const std::string& name : filesUnder(baked(""))) {
            result[name] = fingerprint(readFile(baked(name)));
        }
        return result;
    }
};

TEST_F(Baking, RemakesOnlyWhatAnEditReaches) {
    EXPECT_EQ(bake(), 5U);
    EXPECT_EQ(bake(), 0U);

    // The green shape is used by the card alone, and a new colour does not move it, so the scene
    // stays as it is.
    edit("art/shapes.svg", "#0f0", "#0ff");
    EXPECT_EQ(bake(), 1U) << "the card, which uses the shape from another drawing";
    edit("art/shapes.svg", "-80", "-70");
    EXPECT_EQ(bake(), 2U) << "the card, and the scene that places it";
    edit("art/shapes.svg", "#f00", "#ff0");
    EXPECT_EQ(bake(), 2U) << "the family, which shares one box";
    edit("sound/all.json", "C5", "E5");
    EXPECT_EQ(bake(), 1U);
    // A missing result is made again although its source is unchanged.
    fs::remove(baked("tap.mp3"));
    EXPECT_EQ(bake(), 1U);
    EXPECT_EQ(tryToBake("a newer baker").written, 5U);
}

TEST_F(Baking, GivesTheSameBytesWhateverWasBakedBefore) {
    bake();
    edit("art/shapes.svg", "-80", "-70");
    // The family now makes only part1.png, so the part2.png of the first bake has to go.
    edit("pictures/all.json", "[1, 2]", "[1, 1]");
    bake();
    const auto afterEdits = fingerprints();
    EXPECT_THAT(afterEdits, ElementsAre(Key("card.png"), Key("hall.csb"), Key("part1.png"), Key("tap.mp3")));

    // The same sources baked into an empty folder must match what the edits led to step by step.
    fs::remove_all(baked(""));
    EXPECT_EQ(bake(), 4U);
    EXPECT_EQ(fingerprints(), afterEdits);
}

TEST_F(Baking, ReportsEveryFaultOnEveryRunAndLeavesNoStaleFile) {
    bake();
    edit("art/card.svg", "<use", "<<use");
    edit("sound/all.json", "harp", "kazoo");
    // The second run finds nothing edited, yet has to report the same faults.
    for (int run = 0; run < 2; ++run) {
        // The broken drawing accounts for three errors, its own, the card's and the scene's, and
        // the unknown instrument for the fourth.
        EXPECT_THAT(tryToBake().errors,
                    ElementsAre(StartsWith("art/card.svg: "), StartsWith("pictures/all.json: card.png: "),
                                StartsWith("scenes/hall.json: "), StartsWith("sound/all.json: tap.mp3: ")));
        EXPECT_THAT(filesUnder(baked("")), ElementsAre("part1.png", "part2.png"));
    }
}

}  // namespace
}  // namespace bake
