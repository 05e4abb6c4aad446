/*
 * Turns keyframe tracks from JSON into plain values and plays them as one tween. readKeyframes
 * resolves the names of properties and easings once, so that playing needs no lookup by name for
 * them. timeline binds each track to its node at the start of the first round; every step then
 * samples the tracks at the elapsed time and sets the properties. Nodes are held weakly, and a
 * track whose node has gone is skipped.
 */
#include "engine/actions/Timeline.h"

#include "engine/actions/Actions.h"
#include "engine/core/Report.h"
#include "engine/files/Formats.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Property = Keyframes::Property;

consteval const char* timelineKey(std::string_view name) {
    return formats::known(formats::kTimelineKeys, name).name.data();
}

consteval const char* trackKey(std::string_view name) {
    return formats::known(formats::kTrackKeys, name).name.data();
}

/// The property that a track of the file names, or null.
const Property* propertyNamed(std::string_view name) {
    // In the order of the properties that the files may name.
    static constexpr Property kByName[] = {Property::position, Property::offset,  Property::scale,
                                           Property::rotation, Property::opacity, Property::visible};
    static_assert(std::size(kByName) == std::size(formats::kTrackProperties));
    // The key's place in the format's table serves as the index into kByName.
    const formats::Key* key = formats::find(formats::kTrackProperties, name);
    return key ? &kByName[key - std::begin(formats::kTrackProperties)] : nullptr;
}

// Needs at least one key, with times in rising order. The easing is that of the key being
// approached: with 10 at 0 s and 30 at 2 s, a linear second key gives 15 at 0.5 s.
[[nodiscard]] Vec2 valueAt(const Keyframes::Track& track, float time) {
    const auto& keys = track.keys;
    // With the last key at 2 s, time 5 becomes 1. A last key at 0 is left out because fmod by 0
    // gives NaN.
    if (track.repeats && keys.back().time > 0) time = std::fmod(time, keys.back().time);
    const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const auto& last = next[-1];
    // The last value holds after the last key. Visibility switches at a key and is not blended.
    if (next == keys.end() || track.property == Property::visible) return last.value;
    return lerp(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

/// A track as it plays: its keys, the node that it found in the first round, and where that node stood.
struct Playing {
    const Keyframes::Track* track;
    Weak<Node> node;
    Vec2 home;

    void begin(Node& root) {
        Node& found = root.child(track->path);
        node = &found;
        // Offsets are added to this position, not to the current one, so they do not pile up from
        // step to step.
        home = found.position();
    }

    void show(float time) const {
        Node* target = node.get();
        if (!target || track->keys.empty()) return;
        const Vec2 value = valueAt(*track, time);
        switch (track->property) {
        case Property::position: target->setPosition(value); break;
        case Property::offset: target->setPosition(home + value); break;
        case Property::scale: target->setScale(value); break;
        case Property::rotation: target->setRotation(value.x); break;
        case Property::opacity: target->setOpacity(static_cast<int>(std::lround(value.x))); break;
        case Property::visible: target->setVisible(value.x != 0); break;
        }
    }
};

}  // namespace

Keyframes readKeyframes(Json source) {
    Keyframes keyframes{.duration = source[timelineKey("duration")].number(), .tracks = {}};
    for (const Json track : source[timelineKey("tracks")]) {
        const std::string name = track[trackKey("property")].text();
        const Property* property = propertyNamed(name);
        if (!property) {
            report("unknown property " + name + " of " + track[trackKey("node")].text());
            continue;
        }
        Keyframes::Track& read = keyframes.tracks.emplace_back(Keyframes::Track{
            track[trackKey("node")].text(), *property, track[trackKey("repeat")].flag(), {}});
        for (const Json key : track[trackKey("keys")]) {
            // A flag is passed on as 1 or 0 in x, which is what show() compares with 0 for
            // visibility.
            const Json value = key.at(1);
            read.keys.push_back({key.at(0).number(), value.point({value.flag() ? 1.f : 0.f, 0}),
                                 ease::named(key.at(2).text())});
        }
    }
    return keyframes;
}

Action timeline(std::shared_ptr<const Keyframes> keyframes) {
    const float duration = keyframes->duration;
    // Shared, so that the step function of each round sees the nodes and homes that begin()
    // stored.
    auto playing = std::make_shared<std::vector<Playing>>();
    for (const Keyframes::Track& track : keyframes->tracks) {
        // The pointer stays valid because both lambdas below hold on to keyframes.
        playing->push_back({&track, {}, {}});
    }
    // Tracks find their nodes in the first round only, so that offsets do not add up in a loop.
    return tween(duration, [keyframes, playing, duration, hasBegun = false](Node& root) mutable {
        for (Playing& track : *playing) {
            if (!hasBegun) track.begin(root);
        }
        hasBegun = true;
        return [keyframes, playing, duration](float fraction) {
            for (const Playing& track : *playing) {
                track.show(fraction * duration);
            }
        };
    });
}

}  // namespace engine
