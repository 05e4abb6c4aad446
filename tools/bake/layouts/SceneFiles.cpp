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
    if (std::ranges::find(choices, json::text(value, what)) == std::end(choices))
        throw Error("unknown " + what + ' ' + json::print(value));
}

template <size_t N>
std::function<bool(std::string_view)> keysOf(const formats::Key (&keys)[N]) {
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
    case Kind::scale:
        if (!value.IsNumber()) pointOf(value, name);
        break;
    case Kind::opacity:
        if (json::number(value, name) < 0 || value.GetDouble() > 255)
            throw Error('"' + name + "\" must be from 0 to 255");
        break;
    case Kind::colour:
        if (!isColour(json::text(value, name))) throw Error('"' + name + "\" must be \"#rrggbb\"");
        break;
    case Kind::alignment:
        checkOneOf(value, name, std::initializer_list<std::string_view>{"left", "center"});
        break;
    case Kind::timeline:
    case Kind::range:
    case Kind::colours:
    case Kind::files: break;
    }
}

const Value* childNamed(const Value& node, const std::string& name) {
    const Value* children = json::find(node, "children");
    if (!children) return nullptr;
    for (const Value& child : json::array(*children, "children")) {
        if (json::textOr(child, "name") == name) return &child;
    }
    return nullptr;
}

void checkTrack(const Value& track, const Value& root) {
    json::allowOnly(track, keysOf(formats::kTrackKeys));
    const std::string path = json::text(json::require(track, "node"), "node");
    const Value* node = &root;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '/');) {
        node = childNamed(*node, step);
        if (!node) throw Error("there is no node \"" + path + '"');
    }
    const Value& property = json::require(track, "property");
    checkOneOf(property, "property", std::views::transform(formats::kTrackProperties, &formats::Key::name));
    if (const Value* repeat = json::find(track, "repeat")) json::flag(*repeat, "repeat");

    const auto keys = json::array(json::require(track, "keys"), "keys");
    if (keys.Empty()) throw Error("the track of \"" + path + "\" has no keys");
    double time = 0;
    for (const Value& key : keys) {
        if (!key.IsArray() || key.Size() < 2 || key.Size() > 3)
            throw Error(json::print(key) + " is not a key");
        if (json::number(key[0], "seconds") < time)
            throw Error("the keys of \"" + path + "\" are out of order");
        time = key[0].GetDouble();
        checkValue(*formats::find(formats::kTrackProperties, property.GetString()), key[1]);
        if (key.Size() == 3) checkOneOf(key[2], "easing", formats::kEasings);
    }
}

/// Turns the source of one scene file into what the game reads.
class SceneResolver {
public:
    SceneResolver(const fs::path& folder, const std::string& name, const Output& output)
        : folder_(folder), output_(output), scene_(json::parse(readFile(folder / name))) {
        resolve(scene_, {}, "", 0);
        if (const Value* timeline = json::find(scene_, "timeline")) checkTimeline(*timeline);
    }

    [[nodiscard]] std::vector<std::string> faults() const { return faults_.lines(); }
    [[nodiscard]] std::string printed() const { return json::print(scene_) + '\n'; }

private:
    /// `sheet` is where the drawings' bottom-left corner lies in the parent's space.
    void resolve(Value& node, Point sheet, const std::string& parentPath, int depth) {
        const Value* name = json::find(node, "name");
        const std::string path =
            depth == 0 ? "" : parentPath + '/' + (name && name->IsString() ? name->GetString() : "?");
        // This ends the whole scene: a fragment that includes itself twice would branch for ever.
        if (depth > formats::kDeepestNesting) throw Error("a fragment includes itself");
        Point ownSheet;
        faults_.attempt("node " + (path.empty() ? "/" : path), [&] {
            mergeFragments(node);
            if (const Value* position = json::find(node, "position"); position && *position == "drawn") {
                ownSheet = placeAsDrawn(node, sheet, depth == 0);
            }
            if (const Value* given = json::find(node, "sheet")) {
                ownSheet = pointOf(*given, "sheet");
                node.EraseMember("sheet");
            }
            check(node, depth == 0);
        });
        if (const Value* children = json::find(node, "children"); children && children->IsArray()) {
            for (Value& child : node["children"].GetArray()) {
                resolve(child, ownSheet, path, depth + 1);
            }
        }
    }

    void mergeFragments(Value& node) {
        auto& allocator = scene_.GetAllocator();
        std::set<std::string> merged;
        while (const Value* include = json::find(node, "include")) {
            const std::string name = "fragments/" + json::text(*include, "include") + ".json";
            if (!merged.insert(name).second) throw Error(name + " includes itself");
            node.EraseMember("include");
            Value fragment = readFragment(name);
            for (auto& [key, value] : fragment.GetObject()) {
                if (!node.HasMember(key)) {
                    node.AddMember(key, value, allocator);
                } else if (key == "children" && value.IsArray() && node[key].IsArray()) {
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
            return {fragment, scene_.GetAllocator()};
        } catch (const Error& error) {
            throw Error(name + ": " + error.what());
        }
    }

    /// Returns where the drawing's corner lies in the node's own space.
    Point placeAsDrawn(Value& node, Point sheet, bool isRoot) {
        const std::string picture = json::textOr(node, "picture", json::textOr(node, "bar"));
        if (picture.empty()) throw Error("only a picture or a bar can be \"drawn\"");
        const Rect place = baked(picture).place;
        if (place.empty()) throw Error(picture + " does not come from a drawing");
        const Value* given = json::find(node, "anchor");
        const formats::Fraction fallback = isRoot ? formats::kRootAnchor : formats::kNodeAnchor;
        const Point anchor = given ? pointOf(*given, "anchor") : Point{fallback.x, fallback.y};
        const auto rounded = [](double value) { return std::round(value * 100) / 100; };
        node["position"]
            .SetArray()
            .PushBack(rounded(sheet.x + place.x + anchor.x * place.width), scene_.GetAllocator())
            .PushBack(rounded(sheet.y + place.y + anchor.y * place.height), scene_.GetAllocator());
        return {-place.x, -place.y};
    }

    void check(const Value& node, bool isRoot) const {
        json::allowOnly(node, keysOf(formats::kNodeKeys));
        for (const auto& [key, value] : node.GetObject()) {
            checkValue(*formats::find(formats::kNodeKeys, key.GetString()), value);
        }
        if (!isRoot && node.HasMember("timeline")) throw Error("only the root can have a \"timeline\"");

        int kinds = node.HasMember("text");
        for (const char* key : {"picture", "bar", "particles"}) {
            if (!node.HasMember(key)) continue;
            baked(node[key].GetString());
            ++kinds;
        }
        if (kinds > 1) throw Error("a node has only one of \"picture\", \"bar\", \"text\" and \"particles\"");
    }

    void checkTimeline(const Value& timeline) {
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
    Problems faults_;
};

}  // namespace

void bakeSceneFiles(const fs::path& sources, Output& output, Problems& problems) {
    for (const std::string& name : filesUnder(sources / "scenes", ".json")) {
        if (name.starts_with("fragments/")) continue;
        const std::string source = "scenes/" + name;
        problems.attempt(source, [&] {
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

}  // namespace bake
