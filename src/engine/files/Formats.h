#pragma once

#include <algorithm>
#include <string_view>

/// What the engine's files may hold, read both by the engine and by the baker's checks, so that a key that
/// the baker lets through is one that the engine reads. docs/assets.md explains every key. This header needs
/// nothing but the standard library, for the baker links no engine.
namespace engine::formats {

/// Nodes of a scene file, and bones of an armature file, nest at most this deep; deeper ones are left out.
inline constexpr int kDeepestNesting = 64;

/// A point of a node's own box, as fractions of its size.
struct Fraction {
    float x;
    float y;
};

/// Where a node that names no `anchor` is anchored: the root of a scene file at its bottom-left corner,
/// any other node at its centre.
inline constexpr Fraction kRootAnchor{0, 0};
inline constexpr Fraction kNodeAnchor{0.5f, 0.5f};

/// What a node of a scene file, or a bone of an armature file, is where it names no `scale`, `opacity` or
/// `visible`: as large as drawn, opaque and shown.
inline constexpr float kNodeScale = 1;
inline constexpr int kNodeOpacity = 255;
inline constexpr bool kNodeVisible = true;

/// What the value of a key must be.
enum class Kind {
    text,
    integer,
    number,
    /// a number, or a string such as "0.5..1.2" from which each particle draws its own value
    range,
    flag,
    /// [x, y]
    point,
    /// a number, or [x, y]
    scale,
    /// a number from 0 to 255
    opacity,
    /// "#rrggbb"
    colour,
    /// "#rrggbb" tints apart by spaces
    colours,
    /// a baked file's path
    file,
    /// baked pictures' paths apart by spaces
    files,
    /// "left" or "center"
    alignment,
    /// [x, y, width, height]
    box,
    /// an array
    list,
    /// the root's keyframes
    timeline,
};

struct Key {
    std::string_view name;
    Kind kind;
    /// What a particle file's missing key stands for, spelled as the file would; empty where there is none.
    std::string_view fallback = "";
};

inline constexpr Key kNodeKeys[] = {
    {"name", Kind::text},           {"tag", Kind::integer},     {"position", Kind::point},
    {"size", Kind::point},          {"anchor", Kind::point},    {"scale", Kind::scale},
    {"rotation", Kind::number},     {"opacity", Kind::opacity}, {"visible", Kind::flag},
    {"z", Kind::integer},           {"color", Kind::colour},    {"children", Kind::list},
    {"picture", Kind::file},        {"bar", Kind::file},        {"percent", Kind::number},
    {"text", Kind::text},           {"fontSize", Kind::number}, {"bold", Kind::flag},
    {"align", Kind::alignment},     {"top", Kind::flag},        {"outline", Kind::colour},
    {"outlineWidth", Kind::number}, {"lines", Kind::integer},   {"particles", Kind::file},
    {"timeline", Kind::timeline},
};

inline constexpr Key kParticleKeys[] = {
    {"textures", Kind::files},       {"colors", Kind::colours},       {"burst", Kind::number, "0"},
    {"rate", Kind::number, "0"},     {"duration", Kind::number, "0"}, {"life", Kind::range, "1"},
    {"x", Kind::range, "0"},         {"y", Kind::range, "0"},         {"direction", Kind::range, "0..360"},
    {"radius", Kind::range, "0"},    {"speed", Kind::range, "0"},     {"startSize", Kind::range, "32"},
    {"endSize", Kind::range, "0"},   {"rotation", Kind::range, "0"},  {"spin", Kind::range, "0"},
    {"gravityX", Kind::number, "0"}, {"gravityY", Kind::number, "0"}, {"drag", Kind::number, "0"},
    {"opacity", Kind::number, "1"},  {"fadeIn", Kind::number, "0"},   {"fadeOut", Kind::number, "0.3"},
    {"additive", Kind::flag},        {"trail", Kind::flag},
};

/// The keys of a scene file's `timeline`, and of each of its `tracks`.
inline constexpr Key kTimelineKeys[] = {{"duration", Kind::number}, {"tracks", Kind::list}};
inline constexpr Key kTrackKeys[] = {
    {"node", Kind::text}, {"property", Kind::text}, {"keys", Kind::list}, {"repeat", Kind::flag}};

/// The properties that a keyframe track may move, each with the kind of its node key.
inline constexpr Key kTrackProperties[] = {
    {"position", Kind::point},  {"offset", Kind::point},    {"scale", Kind::scale},
    {"rotation", Kind::number}, {"opacity", Kind::opacity}, {"visible", Kind::flag},
};

/// An armature file, named NAME_ske.json: its `armatures`, each a tree of `bones` with its `animations`. A
/// bone holds its rest pose as a node does, and an animation is a timeline (`kTimelineKeys`) with a name.
inline constexpr std::string_view kArmatureFileSuffix = "_ske.json";
inline constexpr Key kArmatureFileKeys[] = {{"armatures", Kind::list}};
inline constexpr Key kArmatureKeys[] = {
    {"name", Kind::text}, {"bones", Kind::list}, {"animations", Kind::list}};
inline constexpr Key kBoneKeys[] = {
    {"name", Kind::text},       {"part", Kind::text},   {"position", Kind::point},
    {"rotation", Kind::number}, {"scale", Kind::scale}, {"opacity", Kind::opacity},
    {"visible", Kind::flag},    {"z", Kind::integer},   {"bones", Kind::list},
};
inline constexpr Key kAnimationKeys[] = {{"name", Kind::text}};

/// An atlas file, named NAME_tex.json: the `parts` that it cuts out of its `picture`, by their `box` in
/// pixels from the top-left corner, each turning about its `pivot`.
inline constexpr std::string_view kAtlasFileSuffix = "_tex.json";
inline constexpr Key kAtlasKeys[] = {{"picture", Kind::file}, {"parts", Kind::list}};
inline constexpr Key kAtlasPartKeys[] = {{"name", Kind::text}, {"box", Kind::box}, {"pivot", Kind::point}};

/// The easings that a key may name; a key that names none eases linearly.
inline constexpr std::string_view kEasings[] = {"linear", "sineIn",  "sineOut",       "sineInOut",
                                                "backIn", "backOut", "exponentialOut"};

/// The key of that name in `keys`, or null.
template <size_t N>
[[nodiscard]] constexpr const Key* find(const Key (&keys)[N], std::string_view name) {
    const auto found = std::ranges::find(keys, name, &Key::name);
    return found == std::end(keys) ? nullptr : found;
}

/// A key that the reader names in its own code, which fails to compile where the table lacks it.
template <size_t N>
[[nodiscard]] consteval const Key& known(const Key (&keys)[N], std::string_view name) {
    for (const Key& key : keys) {
        if (key.name == name) return key;
    }
    throw "a key that the table lacks";
}

}  // namespace engine::formats
