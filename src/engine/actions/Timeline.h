#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/files/Json.h"

namespace engine {

/// Keyframe tracks (docs/assets.md), read once into plain values.
struct Keyframes {
    enum class Property { position, offset, scale, rotation, opacity, visible };

    struct Key {
        float time;
        Vec2 value;  ///< a single number or a flag lies in x
        Easing easing;
    };

    /// The keys of one property of the node at `path` below the node that plays them.
    struct Track {
        std::string path;
        Property property;
        bool repeats;
        std::vector<Key> keys;
    };

    float duration = 0;
    std::vector<Track> tracks;
};

/// A track of a property that no node has is reported and left out.
[[nodiscard]] Keyframes readKeyframes(Json source);

/// Plays keyframes once, on the descendants of the node that runs it.
[[nodiscard]] Action timeline(std::shared_ptr<const Keyframes> keyframes);

}  // namespace engine
