/*
 * Bakes small scene, particle, text and skeleton sources and compares the outcome with a result
 * written out by hand, or with the words that an error must contain. Scenes refer to pictures that
 * the fixture cuts from the shared shapes, so the expected positions follow from those shapes.
 * Sources that must fail start from a valid frame and differ from it in one detail, which ties
 * each error to its cause. The last test sets the documentation against the key tables that the
 * engine declares.
 */
#include <ranges>
#include <regex>

#include "Bakery.h"
#include "engine/files/Formats.h"
#include "support/Json.h"

namespace bake {
namespace {

namespace formats = engine::formats;

class Layouts : public Bakery {
protected:
    // The same square at single and double scale, and a larger one. That one is put into a folder,
    // while the scenes name it without the folder.
    Layouts() {
        put("pictures/all.json", R"([{"out": "small.png", "draw": "shapes.svg#part-1"},
                                     {"out": "common/large.png", "draw": "shapes.svg#part-2"},
                                     {"out": "double.png", "draw": "shapes.svg#part-1", "scale": 2}])");
    }

    // Rewrites the one scene hall.json, and bake() itself fails the test on any error. Parsed
    // documents are compared, so the spacing of the baked text does not matter.
    void expectBaked(const std::string& scene, const std::string& expected) {
        put("scenes/hall.json", scene);
        bake();
        const std::string result = readFile(baked("hall.csb"));
        EXPECT_TRUE(json::parse(result) == json::parse(expected)) << result;
    }
};

// The small square spans x 10 to 30 and y 20 to 40, so its middle (20, 30) lies at (20 + 100, 100
// - 30) = (120, 70) from the sheet's bottom-left corner. At scale 2 this doubles to (240, 140).
// Inside the large picture its corner is taken off: (120 - 118, 70 - 28) = (2, 42). A node's
// "sheet" is added instead: (120 - 100, 70 + 5) = (20, 75).
TEST_F(Layouts, DrawnSpritesLieWhereTheDrawingHasThem) {
    // With its margin of 2, the large square's picture has its corner at (118, 28) on the sheet.
    expectBaked(R"({"children": [
                     {"picture": "small.png", "position": "drawn"},
                     {"picture": "double.png", "position": "drawn"},
                     {"picture": "large.png", "position": "drawn", "anchor": [0, 0], "children": [
                       {"picture": "small.png", "position": "drawn"}]},
                     {"sheet": [-100, 5], "children": [{"bar": "small.png", "position": "drawn"}]}]})",
                R"({"children": [
                     {"picture": "small.png", "position": [120, 70]},
                     {"picture": "double.png", "position": [240, 140]},
                     {"picture": "large.png", "position": [118, 28], "anchor": [0, 0], "children": [
                       {"picture": "small.png", "position": [2, 42]}]},
                     {"children": [{"bar": "small.png", "position": [20, 75]}]}]})");
}

TEST_F(Layouts, AFragmentFillsInWhatTheNodeLeavesOut) {
    put("scenes/fragments/doll.json", R"({"name": "doll", "tag": 1, "children": [{"name": "body"}]})");
    // The node's own tag 2 wins over the fragment's 1, the name comes from the fragment, and the
    // children of both are kept, the fragment's first. The trailing comma and the comment are
    // there to show that scene files may have them.
    expectBaked(R"({"include": "doll", "tag": 2, "children": [{"name": "hat"},]} // dressed)",
                R"({"name": "doll", "tag": 2, "children": [{"name": "body"}, {"name": "hat"}]})");
    // Fragments serve only to be included and give no files of their own.
    EXPECT_FALSE(fs::exists(baked("fragments")));
}

TEST_F(Layouts, FaultsOfSceneFilesAreNamed) {
    put("scenes/fragments/mirror.json", R"({"children": [{"include": "mirror"}]})");
    // With two includes of itself, following them to a fixed depth would double the work at each
    // level, about a million nodes after 20 levels.
    put("scenes/fragments/mirrors.json", R"({"children": [{"include": "mirrors"}, {"include": "mirrors"}]})");
    // The scene has one node, "a", and one second of timeline, so only the given track can be at
    // fault.
    const auto withTrack = [](const std::string& track) {
        return R"({"children": [{"name": "a"}], "timeline": {"duration": 1, "tracks": [)" + track + "]}}";
    };
    // The first source lacks a colon on its third line, which is the line that the error has to
    // give. The opacity 256 is one above the largest allowed, and the keys at 1 and then 0 run
    // backwards in time.
    expectRefused(
        "scenes/bad.json",
        {{"{\n\n\"name\" 1}", "line 3"},
         {R"({"children": [{"name": "door", "picture": "door.png"}]})", "node /door: there is no door.png"},
         {R"({"particles": "snow.plist"})", "there is no snow.plist"},
         {R"({"position": "drawn"})", "only a picture or a bar"},
         {R"({"opacity": 256})", "from 0 to 255"},
         {R"({"include": "nothing"})", "fragments/nothing.json"},
         {R"({"include": "mirror"})", "includes itself"},
         {R"({"include": "mirrors"})", "includes itself"},
         {withTrack(R"({"node": "a/b", "property": "scale", "keys": [[0, 1]]})"), "there is no node \"a/b\""},
         {withTrack(R"({"node": "a", "property": "scale", "keys": [[1, 1], [0, 2]]})"), "out of order"},
         {withTrack(R"({"node": "a", "property": "scale", "keys": [[0, 1, "wobbly"]]})"), "unknown easing"}});
}

TEST_F(Layouts, FaultsOfParticlesAndTextsAreNamed) {
    const auto plist = [](const std::string& body) { return "<plist version=\"1.0\">" + body + "</plist>"; };
    const auto entry = [](const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>";
    };
    const auto dict = [](const std::string& body) { return "<dict>" + body + "</dict>"; };
    // "small.png star.png" is a list of two textures, of which only the missing one may be blamed.
    // A dash does not make a range.
    expectRefused("particles/bad.plist",
                  {{"<plist><dict>", "not a property list"},
                   {plist(dict(entry("life", "1"))), "\"textures\""},
                   {plist(dict(entry("textures", "small.png star.png"))), "there is no star.png"},
                   {plist(dict(entry("textures", "small.png") + entry("life", "1-2"))), "a range such as"}});
    // A complete entry, so that giving it twice is wrong only because the id repeats.
    const std::string hello = dict(entry("id", "hello") + entry("info", "Hello!"));
    expectRefused("texts/bad.xml",
                  {{plist("<array>" + dict(entry("id", "hello")) + "</array>"), "\"info\""},
                   {plist("<array>" + hello + hello + "</array>"), "\"hello\" is given twice"}});
}

TEST_F(Layouts, FaultsOfArmatureAndAtlasFilesAreNamed) {
    // The armature below takes its part from this atlas.
    put("data/bird/bird_tex.json",
        R"({"picture": "small.png", "parts": [{"name": "bird-body", "box": [0, 0, 8, 8], "pivot": [4, 4]}]})");
    // One armature with one animation of a second. Without a track the animation's list stays
    // empty.
    const auto armature = [](const std::string& bones, const std::string& track = "") {
        return R"({"armatures": [{"name": "bird_armature", "bones": [)" + bones +
               R"(], "animations": [{"name": "bird_animation", "duration": 1, "tracks": [)" + track +
               "]}]}]}";
    };
    // The wing is a child of the body, so tracks reach it by the path "body/wing".
    const std::string body = R"({"name": "body", "part": "bird-body", "bones": [{"name": "wing", "z": -1}]})";
    put("data/bird/bird_ske.json",
        armature(body,
                 R"({"node": "body/wing", "property": "rotation", "keys": [[0, 0], [1, 40, "sineOut"]]})"));
    // The unbroken pair is baked first. This shows that the helper's frame is accepted, so the
    // refusals below are due to what each case changes.
    bake();
    EXPECT_TRUE(fs::exists(baked("bird/bird_ske.json")));

    // Unlike a scene file, this one may not hold a comment.
    expectRefused(
        "data/bird/bird_ske.json",
        {{armature(body) + "// a comment", "line 1"},
         {R"({"armatures": 7})", "\"armatures\" must be an array"},
         {R"({"armatures": [{"name": "a", "skin": 1}]})", "armature a: unknown key \"skin\""},
         {armature(R"({"name": "body", "part": "bird-beak"})"), "no atlas cuts the part bird-beak"},
         {armature(R"({"name": "body", "opacity": 300})"), "from 0 to 255"},
         {armature(R"({"part": "bird-body"})"), "\"name\" is missing"},
         {armature(body, R"({"node": "body/tail", "property": "rotation", "keys": [[0, 0]]})"),
          "animation bird_animation: there is no node \"body/tail\""},
         {armature(body, R"({"node": "body", "property": "size", "keys": [[0, 0]]})"), "unknown property"},
         {armature(body, R"({"node": "body", "property": "opacity", "keys": [[1, 0], [0, 9]]})"),
          "out of order"}});
    // expectRefused has removed the skeleton by now, so the atlas is tested by itself.
    expectRefused("data/bird/bird_tex.json",
                  {{R"({"picture": "nothing.png", "parts": []})", "there is no nothing.png"},
                   {R"({"picture": "small.png", "parts": [{"name": "a", "box": [0, 0, 8]}]})",
                    "\"box\" must be an array of 4 numbers"},
                   {R"({"picture": "small.png", "parts": [{"name": "a", "box": [0, 0, 8, 8], "turn": 1}]})",
                    "unknown key \"turn\""}});
}

/// The names in backquotes in a section of docs/assets.md: those that open a table's rows, and all of them.
struct Named {
    std::set<std::string> firstInRows;
    std::set<std::string> anywhere;
};

// The section runs from its heading to the next one of the same level, or to the end of the page
// if it is the last. A heading that is not on the page makes substr throw, so a renamed section
// fails the test.
Named namedIn(const std::string& heading) {
    const std::string page = readFile(fs::path(DOCS) / "assets.md");
    const size_t start = page.find("\n## " + heading + '\n');
    const std::string section = page.substr(start, page.find("\n## ", start + 1) - start);
    // Matches letters only, so a file name such as `small.png` is not taken for a key.
    static const std::regex kNamed("`([A-Za-z]+)`");
    Named named;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        // In "| `life` | the `textures` |" the first cell ends at index 8. `life` begins at 2 and
        // counts as opening the row, while `textures` begins at 15 and is only mentioned. The
        // search starts at 2 to get past the row's opening bar. For other lines the cell is empty,
        // so nothing in them counts as opening a row.
        const std::string firstCell = line.starts_with("| `") ? line.substr(0, line.find(" |", 2)) : "";
        for (std::sregex_iterator at(line.begin(), line.end(), kNamed), end; at != end; ++at) {
            named.anywhere.insert((*at)[1]);
            if (static_cast<size_t>(at->position()) < firstCell.size()) named.firstInRows.insert((*at)[1]);
        }
    }
    return named;
}

// emplace constructs each string explicitly, so the names may also be string views.
template <class Names>
std::set<std::string> setOf(const Names& names) {
    std::set<std::string> set;
    for (const auto& name : names)
        set.emplace(name);
    return set;
}

TEST_F(Layouts, TheDocsExplainEveryKeyThatTheFilesMayHoldAndNoOther) {
    using namespace testing;
    const auto names = [](const auto& keys) {
        return setOf(std::views::transform(keys, &formats::Key::name));
    };
    const Named particles = namedIn("Particles");
    // Equality works both ways: a key without a row fails, and so does a row for a key that is
    // gone.
    EXPECT_EQ(particles.firstInRows, names(formats::kParticleKeys));

    const Named scenes = namedIn("Scene files");
    // The rows may hold node keys only, while the keys of timelines and tracks, the properties and
    // the easings need no row and may be named anywhere in the section.
    EXPECT_THAT(scenes.firstInRows, IsSubsetOf(names(formats::kNodeKeys)));
    for (const auto& listed :
         {names(formats::kNodeKeys), names(formats::kTimelineKeys), names(formats::kTrackKeys),
          names(formats::kTrackProperties), setOf(formats::kEasings)}) {
        EXPECT_THAT(scenes.anywhere, IsSupersetOf(listed));
    }

    const Named armatures = namedIn("Skeletal animations");
    // Each of these keys has to be mentioned, in a table or in the running text.
    for (const auto& listed :
         {names(formats::kArmatureFileKeys), names(formats::kArmatureKeys), names(formats::kBoneKeys),
          names(formats::kAnimationKeys), names(formats::kAtlasKeys), names(formats::kAtlasPartKeys)}) {
        EXPECT_THAT(armatures.anywhere, IsSupersetOf(listed));
    }
}

}  // namespace
}  // namespace bake
