/*
 * Builds node trees and keyframe actions from JSON scene files. `loadScene` parses the file and
 * hands its root to `build`, which makes one node, sets what all nodes share and calls itself for
 * the children. `loadTimeline` reads only the `timeline` key of the same kind of file. A missing
 * or damaged file is reported and then read as an empty view, so `loadScene` still returns a plain
 * node with default settings.
 */
#include "engine/files/SceneFile.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Timeline.h"
#include "engine/files/Assets.h"
#include "engine/files/Json.h"
#include "engine/platform/Report.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

JsonDocument readSceneFile(const std::string& path) {
    const auto source = assets().read(path);
    JsonDocument document(source.value_or(""));
    // `read` has already reported a missing asset, so only one that was found is reported here.
    if (source && !document.root().isObject()) report("damaged scene file " + path);
    return document;
}

Size sizeOf(Json source) {
    const Vec2 size = source["size"].point();
    return {size.x, size.y};
}

NodePtr makeLabel(Json source) {
    // An outline is 2 wide unless the file says otherwise; without an `outline` key the width is
    // 0, whatever `outlineWidth` holds. Any `align` but "left" centres the text.
    const TextStyle style{.fontSize = source["fontSize"].number(TextStyle{}.fontSize),
                          .bold = source["bold"].flag(),
                          .centered = source["align"].text() != "left",
                          .color = Color::parse(source["color"].text()),
                          .outline = Color::parse(source["outline"].text()),
                          .outlineWidth = source["outline"] ? source["outlineWidth"].number(2) : 0,
                          .mostLines = source["lines"].integer()};
    auto label = create<Label>(style, sizeOf(source));
    label->setTopAligned(source["top"].flag());
    label->setText(source["text"].text());
    return label;
}

NodePtr makeSprite(Json source) {
    std::shared_ptr<Sprite> sprite;
    if (source["bar"]) {
        auto bar = create<LoadingBar>(source["bar"].text());
        // Without `percent` the bar keeps the value it was created with.
        bar->setPercent(source["percent"].number(bar->percent()));
        sprite = bar;
    } else {
        sprite = create<Sprite>(source["picture"].text());
    }
    sprite->setColor(Color::parse(source["color"].text()));
    return sprite;
}

NodePtr makeNode(Json source) {
    // The first match decides: a node with both a picture and a text becomes a sprite, and its
    // text is not read. A key counts by its presence, even where its value is null.
    if (source["picture"] || source["bar"]) return makeSprite(source);
    if (source["text"]) return makeLabel(source);
    if (source["particles"]) return create<ParticleSystem>(source["particles"].text());
    return create<Node>();
}

NodePtr build(Json source, int depth) {
    NodePtr node = makeNode(source);
    node->setName(source["name"].text());
    node->setTag(source["tag"].integer());
    // Set only when named, so that a node without the key keeps the size it was created with.
    if (source["size"]) node->setSize(sizeOf(source));
    node->setAnchor(source["anchor"].point(depth == 0 ? Vec2{} : kCenter));
    node->setPosition(source["position"].point());
    node->setScale(source["scale"].point({1, 1}));
    node->setRotation(source["rotation"].number());
    node->setOpacity(static_cast<int>(source["opacity"].number(255)));
    node->setVisible(source["visible"].flag(true));
    // The root has depth 0, so nodes at depth 64 are still built but their children are not. The
    // JSON parser accepts deeper nesting, and this bound keeps the recursion from using up the
    // stack.
    if (depth < kDeepestNesting) {
        for (const Json child : source["children"]) {
            // The parent needs `z` when it adds the child, so it is read here and not in the
            // child's own `build`; the root's `z` has no effect.
            node->add(build(child, depth + 1), child["z"].integer());
        }
    }
    return node;
}

}  // namespace

NodePtr loadScene(const std::string& path) {
    // The document needs a name, for the views point into it and must not outlive it.
    const JsonDocument document = readSceneFile(path);
    return build(document.root(), 0);
}

Action loadTimeline(const std::string& path, bool looped) {
    const JsonDocument document = readSceneFile(path);
    Action once = timeline(std::make_shared<const Keyframes>(readKeyframes(document.root()["timeline"])));
    return looped ? repeatForever(std::move(once)) : std::move(once);
}

}  // namespace engine
