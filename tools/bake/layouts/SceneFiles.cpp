/*
 * Turns scene sources into finished layouts, and checks and copies the data files. For a scene,
 * SceneResolver walks the tree from the root, merging fragments and working out drawn positions
 * before it checks a node, and then checks the timeline against the finished tree. Its faults are
 * gathered so that one run can report several, and a scene with faults is not written. For data
 * files, atlases go first, because the part names they yield are what the armatures' bones are
 * checked against.
 */
#include "layouts/SceneFiles.h"

#include <ranges>
#include <set>

#include "engine/files/Formats.h"

#include "support/Json.h"
#include "support/Text.h"

namespace bake {
namespace {

namespace formats = engine::formats;

using json::Value;

using formats::Kind;

Point pointOf(const Value& value, const std::string& what) {
    const auto values = json::numbers(value, 2, what);
    return {values[0], values[1]};
}

template <class Names>
void checkOneOf(const Value& value, const std::string& what, const Names& choices) {
    // The choices may be a list, an array or a view; the value has to be a string before it is
    // compared.
    if (std::ranges::find(choices, json::text(value, what)) == std::end(choices))
        throw Error("unknown " + what + ' ' + json::print(value));
}

template <size_t N>
std::function<bool(std::string_view)> keysOf(const formats::Key (&keys)[N]) {
    // The returned test refers to the table and does not copy it, so the table must outlive it.
    return [&keys](std::string_view name) { return formats::find(keys, name) != nullptr; };
}

/// Checks the type of a node's value, or of a timeline's for the same property.
void checkValue(const formats::Key& key, const Value& value) {
    const std::string name(key.name);
    switch (key.kind) {
    case Kind::text:
    case Kind::file: json::text(value, name); break;
    case Kind::point: pointOf(value, name); break;
    case Kind::integer: json::integer(value, name); break;
    case Kind::number: json::number(value, name); break;
    case Kind::flag: json::flag(value, name); break;
    case Kind::list: json::array(value, name); break;
    case Kind::box: json::numbers(value, 4, name); break;
    // A scale is either one number or a pair, one for each axis.
    case Kind::scale:
        if (!value.IsNumber()) pointOf(value, name);
        break;
    case Kind::opacity:
        // json::number has vetted the type before GetDouble reads it. Both ends are allowed: 0 and
        // 255 pass, 256 does not.
        if (json::number(value, name) < 0 || value.GetDouble() > 255)
            throw Error('"' + name + "\" must be from 0 to 255");
        break;
    case Kind::colour:
        if (!isColour(json::text(value, name))) throw Error('"' + name + "\" must be \"#rrggbb\"");
        break;
    case Kind::alignment:
        checkOneOf(value, name, std::initializer_list<std::string_view>{"left", "center"});
        break;
    // These kinds pass without a check here. A scene's timeline has to wait until the nodes it
    // names have been resolved, and is then checked by checkTimeline.
    case Kind::timeline:
    case Kind::range:
    case Kind::colours:
    case Kind::files: break;
    }
}

/// Checks that `object` holds only keys of the table, each with a value of its kind.
template <size_t N>
void checkKeys(const Value& object, const formats::Key (&keys)[N]) {
    // This has to come first: it refuses unknown keys, so the lookup below cannot give null.
    json::allowOnly(object, keysOf(keys));
    for (const auto& [key, value] : object.GetObject()) {
        checkValue(*formats::find(keys, key.GetString()), value);
    }
}

/// `children` names the key that holds a node's children: those of a scene file's nodes, or an armature's
/// bones.
const Value* childNamed(const Value& node, const std::string& name, const char* children) {
    // Gives the first child of that name, or null when the list is missing or has no match. Of two
    // siblings with the same name, a track can reach only the first.
    const Value* list = json::find(node, children);
    if (!list) return nullptr;
    for (const Value& child : json::array(*list, children)) {
        if (json::textOr(child, "name") == name) return &child;
    }
    return nullptr;
}

// Follows the track's path down from `root`, then checks its property and its keys. Armatures pass
// "bones" as `children`, so the same walk serves both kinds of tree.
void checkTrack(const Value& track, const Value& root, const char* children = "children") {
    json::allowOnly(track, keysOf(formats::kTrackKeys));
    const std::string path = json::text(json::require(track, "node"), "node");
    const Value* node = &root;
    std::istringstream steps(path);
    // For "door/knob" this finds "door" below the root and then "knob" below "door". The path does
    // not name the root itself.
    for (std::string step; std::getline(steps, step, '/');) {
        node = childNamed(*node, step, children);
        if (!node) throw Error("there is no node \"" + path + '"');
    }
    const Value& property = json::require(track, "property");
    // Must precede the loop over the keys, which looks the property up in the same table and uses
    // the result without a null test.
    checkOneOf(property, "property", std::views::transform(formats::kTrackProperties, &formats::Key::name));
    if (const Value* repeat = json::find(track, "repeat")) json::flag(*repeat, "repeat");

    const auto keys = json::array(json::require(track, "keys"), "keys");
    if (keys.Empty()) throw Error("the track of \"" + path + "\" has no keys");
    // Starting from 0 also refuses a negative first time. Equal times are allowed: 0, 0.5, 0.5
    // passes, while 0.5, 0.2 does not.
    double time = 0;
    for (const Value& key : keys) {
        // A key is [seconds, value] or [seconds, value, easing].
        if (!key.IsArray() || key.Size() < 2 || key.Size() > 3)
            throw Error(json::print(key) + " is not a key");
        if (json::number(key[0], "seconds") < time)
            throw Error("the keys of \"" + path + "\" are out of order");
        time = key[0].GetDouble();
        // The value must suit the property that the track moves, by the same rules as a node's own
        // value.
        checkValue(*formats::find(formats::kTrackProperties, property.GetString()), key[1]);
        if (key.Size() == 3) checkOneOf(key[2], "easing", formats::kEasings);
    }
}

/// Checks a timeline's duration, and each of its tracks against the nodes under `root`.
void checkTimelineOf(const Value& timeline, const Value& root, const char* children) {
    // The duration is required even when there are no tracks.
    json::number(json::require(timeline, "duration"), "duration");
    const Value* tracks = json::find(timeline, "tracks");
    if (!tracks) return;
    for (const Value& track : json::array(*tracks, "tracks")) {
        checkTrack(track, root, children);
    }
}

// Walks the bones depth first. `parts` holds the names cut by the atlases that passed their check,
// and the depth limit bounds the recursion.
void checkBones(const Value& bones, const std::set<std::string>& parts, int depth) {
    if (depth > formats::kDeepestNesting) throw Error("the bones nest too deep");
    for (const Value& bone : json::array(bones, "bones")) {
        checkKeys(bone, formats::kBoneKeys);
        const std::string name = json::text(json::require(bone, "name"), "name");
        // A bone may go without a part, but one that it names must exist. checkKeys has already
        // looked at the value.
        if (const Value* part = json::find(bone, "part"); part && !parts.contains(part->GetString()))
            throw Error("bone " + name + ": no atlas cuts the part " + part->GetString());
        if (const Value* below = json::find(bone, "bones")) checkBones(*below, parts, depth + 1);
    }
}

// Stops at the first fault. The handlers put the names in front as the error travels outwards, as
// in "armature shop: animation wave: ...".
void checkArmatureFile(const std::string& source, const std::set<std::string>& parts) {
    const json::Document file = json::parseStrictly(source);
    checkKeys(file, formats::kArmatureFileKeys);
    for (const Value& armature : json::array(json::require(file, "armatures"), "armatures")) {
        const std::string name = json::text(json::require(armature, "name"), "name");
        try {
            checkKeys(armature, formats::kArmatureKeys);
            if (const Value* bones = json::find(armature, "bones")) checkBones(*bones, parts, 0);
            const Value* animations = json::find(armature, "animations");
            // An armature without animations is complete, so the next one is taken.
            if (!animations) continue;
            for (const Value& animation : json::array(*animations, "animations")) {
                // A timeline with a name.
                json::allowOnly(animation, [](std::string_view key) {
                    // An animation draws its keys from two tables, so checkKeys, which takes one,
                    // does not fit. This tests the names alone; the lines below check the values.
                    return formats::find(formats::kAnimationKeys, key) ||
                           formats::find(formats::kTimelineKeys, key);
                });
                const std::string played = json::text(json::require(animation, "name"), "name");
                try {
                    checkTimelineOf(animation, armature, "bones");
                } catch (const Error& error) {
                    throw Error("animation " + played + ": " + error.what());
                }
            }
        } catch (const Error& error) {
            throw Error("armature " + name + ": " + error.what());
        }
    }
}

/// The parts that an atlas file cuts out, once it has been checked.
std::vector<std::string> checkAtlasFile(const std::string& source, const Output& output) {
    const json::Document file = json::parseStrictly(source);
    checkKeys(file, formats::kAtlasKeys);
    const std::string picture = json::text(json::require(file, "picture"), "picture");
    // The picture must already be in the output, so pictures are baked before data files.
    if (!output.find(picture)) throw Error("there is no " + picture);
    std::vector<std::string> parts;
    for (const Value& part : json::array(json::require(file, "parts"), "parts")) {
        checkKeys(part, formats::kAtlasPartKeys);
        parts.push_back(json::text(json::require(part, "name"), "name"));
        // checkKeys looks only at keys that are present; require also makes the box compulsory.
        json::numbers(json::require(part, "box"), 4, "box");
    }
    return parts;
}

/// Turns the source of one scene file into what the game reads.
class SceneResolver {
public:
    // All the work happens here, so faults() and printed() can be read as soon as the object
    // exists. Faults in nodes and tracks are collected, but an unreadable scene file or nesting
    // that is too deep throws out of the constructor.
    SceneResolver(const fs::path& folder, const std::string& name, const Output& output)
        : folder_(folder), output_(output), scene_(json::parse(readFile(folder / name))) {
        resolve(scene_, {}, "", 0);
        // Looked up after resolving, so that tracks can name nodes that came from fragments, and a
        // timeline that the root itself took from a fragment is found too.
        if (const Value* timeline = json::find(scene_, "timeline")) checkTimeline(*timeline);
    }

    [[nodiscard]] std::vector<std::string> faults() const { return faults_.lines(); }
    // The resolved scene, with its fragments merged in. It is fit to write only if faults() is
    // empty.
    [[nodiscard]] std::string printed() const { return json::print(scene_) + '\n'; }

private:
    /// `sheet` is where the drawings' bottom-left corner lies in the parent's space.
    void resolve(Value& node, Point sheet, const std::string& parentPath, int depth) {
        // The name is read before anything has checked it, hence the type test. A node that gets
        // its name from a fragment shows as "?" in the path, since merging comes later.
        const Value* name = json::find(node, "name");
        const std::string path =
            depth == 0 ? "" : parentPath + '/' + (name && name->IsString() ? name->GetString() : "?");
        // This ends the whole scene: a fragment that includes itself twice would branch for ever.
        if (depth > formats::kDeepestNesting) throw Error("a fragment includes itself");
        Point ownSheet;
        // A fault ends the work on this node only; its children are still visited, so their faults
        // are reported in the same run.
        faults_.attempt("node " + (path.empty() ? "/" : path), [&] {
            // Goes first because a fragment may supply the position, picture, anchor or sheet that
            // the next steps read.
            mergeFragments(node);
            if (const Value* position = json::find(node, "position"); position && *position == "drawn") {
                ownSheet = placeAsDrawn(node, sheet, depth == 0);
            }
            // A given sheet overrides the corner found by placeAsDrawn. It matters only for
            // placing children, so it is taken out and does not reach the output.
            if (const Value* given = json::find(node, "sheet")) {
                ownSheet = pointOf(*given, "sheet");
                node.EraseMember("sheet");
            }
            // Comes last, when "include", "drawn" and "sheet" have been dealt with and the node is
            // as it will be written.
            check(node, depth == 0);
        });
        // The children are looked up again because merging may have added some. The type is tested
        // because a node that failed its check gets here too.
        if (const Value* children = json::find(node, "children"); children && children->IsArray()) {
            for (Value& child : node["children"].GetArray()) {
                resolve(child, ownSheet, path, depth + 1);
            }
        }
    }

    // Fills the node in from its fragment; the node's own values win. A fragment's own "include"
    // is merged in like any other key, so the loop goes on along the chain until none is left.
    void mergeFragments(Value& node) {
        auto& allocator = scene_.GetAllocator();
        std::set<std::string> merged;
        while (const Value* include = json::find(node, "include")) {
            const std::string name = "fragments/" + json::text(*include, "include") + ".json";
            // Catches a chain that comes back to the same fragment within one node. A fragment
            // that includes itself through its children is stopped by the depth limit in resolve.
            if (!merged.insert(name).second) throw Error(name + " includes itself");
            // Has to go before the merge: while the node still had an "include", the fragment's
            // own one would be passed over and the chain would not go on.
            node.EraseMember("include");
            Value fragment = readFragment(name);
            for (auto& [key, value] : fragment.GetObject()) {
                if (!node.HasMember(key)) {
                    node.AddMember(key, value, allocator);
                } else if (key == "children" && value.IsArray() && node[key].IsArray()) {
                    // The fragment's children come first: [a, b] in the fragment and [c] in the
                    // node give [a, b, c]. RapidJSON moves values here, so the node's old list is
                    // left with nulls until the merged one replaces it.
                    for (Value& child : node[key].GetArray()) {
                        value.PushBack(child, allocator);
                    }
                    node[key] = value;
                }
            }
        }
    }

    Value readFragment(const std::string& name) {
        try {
            const json::Document fragment = json::parse(readFile(folder_ / name));
            json::object(fragment, "a fragment");
            // A deep copy into the scene's allocator, because the fragment's document and its
            // memory end with this function.
            return {fragment, scene_.GetAllocator()};
        } catch (const Error& error) {
            throw Error(name + ": " + error.what());
        }
    }

    /// Returns where the drawing's corner lies in the node's own space.
    Point placeAsDrawn(Value& node, Point sheet, bool isRoot) {
        // A picture is preferred; a bar counts only when there is no picture.
        const std::string picture = json::textOr(node, "picture", json::textOr(node, "bar"));
        if (picture.empty()) throw Error("only a picture or a bar can be \"drawn\"");
        const Rect place = baked(picture).place;
        if (place.empty()) throw Error(picture + " does not come from a drawing");
        const Value* given = json::find(node, "anchor");
        // The position says where the anchor lies, so the default used here must be the one that
        // holds for the root or for other nodes.
        const formats::Fraction fallback = isRoot ? formats::kRootAnchor : formats::kNodeAnchor;
        const Point anchor = given ? pointOf(*given, "anchor") : Point{fallback.x, fallback.y};
        const auto rounded = [](double value) { return std::round(value * 100) / 100; };
        // With the sheet at (-100, -50), a place of 80 by 40 at (300, 200) and an anchor of (0.5,
        // 0.5), this gives x = -100 + 300 + 40 = 240 and y = -50 + 200 + 20 = 170.
        node["position"]
            .SetArray()
            .PushBack(rounded(sheet.x + place.x + anchor.x * place.width), scene_.GetAllocator())
            .PushBack(rounded(sheet.y + place.y + anchor.y * place.height), scene_.GetAllocator());
        // Children are measured from the bottom-left corner of this node's picture. In the example
        // that is (-300, -200), so a child drawn at (310, 210) has its corner at (10, 10).
        return {-place.x, -place.y};
    }

    // Checks a node that has been resolved, and that the files it names are in the output.
    void check(const Value& node, bool isRoot) const {
        checkKeys(node, formats::kNodeKeys);
        if (!isRoot && node.HasMember("timeline")) throw Error("only the root can have a \"timeline\"");

        // A node with none of the four is allowed and merely groups its children.
        int kinds = node.HasMember("text");
        for (const char* key : {"picture", "bar", "particles"}) {
            if (!node.HasMember(key)) continue;
            baked(node[key].GetString());
            ++kinds;
        }
        if (kinds > 1) throw Error("a node has only one of \"picture\", \"bar\", \"text\" and \"particles\"");
    }

    void checkTimeline(const Value& timeline) {
        // The outer attempt catches a bad key or duration, the inner one a single bad track, so
        // that the tracks after it are still checked.
        faults_.attempt("timeline", [&] {
            json::allowOnly(timeline, keysOf(formats::kTimelineKeys));
            json::number(json::require(timeline, "duration"), "duration");
            const Value* tracks = json::find(timeline, "tracks");
            if (!tracks) return;
            for (const Value& track : json::array(*tracks, "tracks")) {
                faults_.attempt("timeline", [&] { checkTrack(track, scene_); });
            }
        });
    }

    Output::Record baked(const std::string& name) const {
        const auto record = output_.find(name);
        if (!record) throw Error("there is no " + name);
        return *record;
    }

    fs::path folder_;
    const Output& output_;
    json::Document scene_;
    // Kept apart from the caller's problems, so that bakeSceneFiles can tell whether this scene
    // has any.
    Problems faults_;
};

}  // namespace

void bakeSceneFiles(const fs::path& sources, Output& output, Problems& problems) {
    for (const std::string& name : filesUnder(sources / "scenes", ".json")) {
        // Fragments are not scenes of their own; they reach the output through the scenes that
        // include them.
        if (name.starts_with("fragments/")) continue;
        const std::string source = "scenes/" + name;
        problems.attempt(source, [&] {
            // The scene shop/room.json becomes shop/room.csb, though what is written is still
            // JSON.
            const std::string path = fs::path(name).replace_extension(".csb");
            output.claim(path, source);
            const SceneResolver scene(sources / "scenes", name, output);
            for (const std::string& fault : scene.faults()) {
                problems.add(source, fault);
            }
            if (scene.faults().empty()) output.write(path, scene.printed());
        });
    }
}

// Goes over the names twice, so that `parts` is complete before the first armature is checked,
// whatever the order of the files.
void bakeDataFiles(const fs::path& sources, Output& output, Problems& problems) {
    const std::vector<std::string> names = filesUnder(sources / "data");
    // All loaded atlases share one set of part names, so a bone may show a part of any of them.
    std::set<std::string> parts;
    const auto copy = [&](const std::string& name, const auto& check) {
        const std::string source = "data/" + name;
        problems.attempt(source, [&] {
            output.claim(name, source);
            const std::string content = readFile(sources / source);
            check(content);
            output.write(name, content);
        });
    };
    for (const std::string& name : names) {
        if (name.ends_with(formats::kAtlasFileSuffix)) {
            copy(name, [&](const std::string& content) {
                // An atlas that fails its check adds no parts, so bones that use them are reported
                // as well.
                std::ranges::copy(checkAtlasFile(content, output), std::inserter(parts, parts.end()));
            });
        }
    }
    for (const std::string& name : names) {
        if (name.ends_with(formats::kArmatureFileSuffix)) {
            copy(name, [&](const std::string& content) { checkArmatureFile(content, parts); });
        } else if (!name.ends_with(formats::kAtlasFileSuffix)) {
            // Other data files are copied as they are.
            copy(name, [](const std::string&) {});
        }
    }
}

}  // namespace bake
