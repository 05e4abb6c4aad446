/*
 * Turns JSON scene files into node trees, lists of their pictures and timelines, and checks files
 * for the nodes that callers need. Each entry point parses the file anew, then walks it from the
 * root. Building and picture listing recurse through the children down to the same nesting limit.
 */
#include "engine/loader/SceneFile.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Timeline.h"
#include "engine/core/Report.h"
#include "engine/files/Assets.h"
#include "engine/files/Formats.h"
#include "engine/files/Json.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {
namespace {

/// A node key that the table of node keys has.
consteval const char* key(std::string_view name) {
    return formats::known(formats::kNodeKeys, name).name.data();
}

JsonDocument readSceneFile(const std::string& path) {
    const auto source = assets().read(path);
    // A file that could not be read is parsed as empty text and goes unreported here; the report
    // below is for one that was read but has no object at its root.
    JsonDocument document(source.value_or(""));
    if (source && !document.root().isObject()) report("damaged scene file " + path);
    return document;
}

Vec2 anchorOf(formats::Fraction fraction) {
    return {fraction.x, fraction.y};
}

Size sizeOf(Json source) {
    const Vec2 size = source[key("size")].point();
    return {size.x, size.y};
}

NodePtr makeLabel(Json source) {
    // Any alignment but "left" centres the text, a missing one included. An outline without a
    // width gets 2, and a width without an outline counts as 0.
    const TextStyle style{.fontSize = source[key("fontSize")].number(TextStyle{}.fontSize),
                          .bold = source[key("bold")].flag(),
                          .centered = source[key("align")].text() != "left",
                          .color = Color::parse(source[key("color")].text()),
                          .outline = Color::parse(source[key("outline")].text()),
                          .outlineWidth = source[key("outline")] ? source[key("outlineWidth")].number(2) : 0,
                          .mostLines = source[key("lines")].integer()};
    auto label = create<Label>(style, sizeOf(source));
    label->setTopAligned(source[key("top")].flag());
    label->setText(source[key("text")].text());
    return label;
}

NodePtr makeSprite(Json source) {
    std::shared_ptr<Sprite> sprite;
    // A bar wins over a picture when the source names both.
    if (source[key("bar")]) {
        auto bar = create<LoadingBar>(source[key("bar")].text());
        // Without a percentage, the bar is set to the one it already has.
        bar->setPercent(source[key("percent")].number(bar->percent()));
        sprite = bar;
    } else {
        sprite = create<Sprite>(source[key("picture")].text());
    }
    sprite->setColor(Color::parse(source[key("color")].text()));
    return sprite;
}

NodePtr makeNode(Json source) {
    // The first kind that matches decides: a node with both a picture and a text becomes a sprite,
    // and its text is ignored.
    if (source[key("picture")] || source[key("bar")]) return makeSprite(source);
    if (source[key("text")]) return makeLabel(source);
    if (source[key("particles")]) return create<ParticleSystem>(source[key("particles")].text());
    return create<Node>();
}

NodePtr build(Json source, int depth) {
    NodePtr node = makeNode(source);
    node->setName(source[key("name")].text());
    node->setTag(source[key("tag")].integer());
    // Without this key the node keeps the size that its making gave it.
    if (source[key("size")]) node->setSize(sizeOf(source));
    node->setAnchor(
        source[key("anchor")].point(anchorOf(depth == 0 ? formats::kRootAnchor : formats::kNodeAnchor)));
    node->setPosition(source[key("position")].point());
    node->setScale(source[key("scale")].point({formats::kNodeScale, formats::kNodeScale}));
    node->setRotation(source[key("rotation")].number());
    // The fraction is cut off, not rounded: 127.9 becomes 127.
    node->setOpacity(static_cast<int>(source[key("opacity")].number(formats::kNodeOpacity)));
    node->setVisible(source[key("visible")].flag(formats::kNodeVisible));
    // The root has depth 0, so with a limit of 2 its grandchildren are still built, but their
    // children are skipped. This also bounds the recursion.
    if (depth < formats::kDeepestNesting) {
        for (const Json child : source[key("children")]) {
            node->add(build(child, depth + 1), child[key("z")].integer());
        }
    }
    return node;
}

// Gathers pictures in the order they are first met, parents before children, each path once. A
// node's picture is listed even where its bar takes precedence in building.
void addPictures(Json source, int depth, std::vector<std::string>& pictures) {
    for (const Json picture : {source[key("picture")], source[key("bar")]}) {
        if (picture.isText() && std::ranges::find(pictures, picture.text()) == pictures.end())
            pictures.push_back(picture.text());
    }
    // Must stop at the same depth as `build`, or the list would name pictures of nodes that are
    // never made.
    if (depth == formats::kDeepestNesting) return;
    for (const Json child : source[key("children")]) {
        addPictures(child, depth + 1, pictures);
    }
}

/// The node at a slash path of a file's tree, as `Node::find` finds it.
Json findNode(Json source, std::string_view path) {
    // For "panel/title", this looks for a child "panel" and then for "title" inside it. Without a
    // slash, the whole path is the name.
    const size_t slash = path.find('/');
    for (const Json child : source[key("children")]) {
        if (child[key("name")].text() != path.substr(0, slash)) continue;
        // The first child of that name settles the search: a later sibling with the same name is
        // not tried, even if the rest of the path exists only there.
        return slash == path.npos ? child : findNode(child, path.substr(slash + 1));
    }
    return Json();
}

}  // namespace

// Reports nothing and builds nothing; the answer is in the result alone. With no nodes asked for,
// an object at the root is enough for a whole file.
SceneCheck checkScene(const std::string& path, std::span<const std::string_view> nodes) {
    const auto file = assets().find(path);
    if (!file) return SceneCheck::missing;
    // A file that is found but cannot be read is parsed as empty text, so it does not count as
    // missing.
    const JsonDocument document(readFile(*file).value_or(""));
    const Json root = document.root();
    const bool isWhole = root.isObject() && std::ranges::all_of(nodes, [root](std::string_view node) {
                             return static_cast<bool>(findNode(root, node));
                         });
    return isWhole ? SceneCheck::whole : SceneCheck::damaged;
}

// Builds even when the file could not be read, so the caller gets a node rather than an error.
NodePtr loadScene(const std::string& path) {
    const JsonDocument document = readSceneFile(path);
    return build(document.root(), 0);
}

std::vector<std::string> picturesOfScene(const std::string& path) {
    const JsonDocument document = readSceneFile(path);
    std::vector<std::string> pictures;
    addPictures(document.root(), 0, pictures);
    return pictures;
}

Action loadTimeline(const std::string& path, bool looped) {
    const JsonDocument document = readSceneFile(path);
    Action once =
        timeline(std::make_shared<const Keyframes>(readKeyframes(document.root()[key("timeline")])));
    return looped ? repeatForever(std::move(once)) : std::move(once);
}

}  // namespace engine
