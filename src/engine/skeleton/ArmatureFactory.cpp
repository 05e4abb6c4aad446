/*
 * Reads armature files and atlases into two tables, and builds figures from them. An armature
 * keeps its bones as plain descriptions that name their atlas parts, and the names are looked up
 * only in build, so the two kinds of file may be loaded in either order. All of them must be
 * loaded before the first build that needs them. A failed load is remembered, and silences later
 * reports of unknown names.
 */
#include "engine/skeleton/ArmatureFactory.h"

#include "engine/core/Report.h"
#include "engine/files/Assets.h"
#include "engine/files/Formats.h"

namespace engine {
namespace {

/// A key that the table `keys` has.
template <size_t N>
consteval const char* key(const formats::Key (&keys)[N], std::string_view name) {
    // This is evaluated at compile time, so looking up a key costs nothing while a file is read.
    return formats::known(keys, name).name.data();
}

consteval const char* boneKey(std::string_view name) {
    return key(formats::kBoneKeys, name);
}

/// An atlas file counts pixels downwards from the top, as a drawing does.
AtlasPart cutOut(const TexturePtr& texture, Json source) {
    const Json box = source[key(formats::kAtlasPartKeys, "box")];
    const Size size{box.at(2).number(), box.at(3).number()};
    const Size whole = texture->size();
    // Turns the distance from the top into one from the bottom: in an atlas 100 high, a part 30
    // high at y = 10 has its lower edge at 100 - 10 - 30 = 60.
    const Vec2 corner{box.at(0).number(), whole.height - box.at(1).number() - size.height};
    const Vec2 pivot = source[key(formats::kAtlasPartKeys, "pivot")].point(size.center());
    // The pivot also counts downwards from the part's top. For a part of 40 by 30 with its pivot
    // at (10, 5), the box starts at (-10, -25) and ends at (30, 5), which puts the pivot at (0,
    // 0).
    return {.texture = texture,
            .uv = {{corner.x / whole.width, corner.y / whole.height},
                   {size.width / whole.width, size.height / whole.height}},
            .box = {{-pivot.x, pivot.y - size.height}, size}};
}

std::shared_ptr<const Animations> readAnimations(Json animations) {
    auto read = std::make_shared<Animations>();
    for (const Json animation : animations) {
        // The first of two animations with the same name is kept, whereas a later armature or
        // atlas part replaces an earlier one.
        read->try_emplace(animation[key(formats::kAnimationKeys, "name")].text(),
                          std::make_shared<const Keyframes>(readKeyframes(animation)));
    }
    return read;
}

}  // namespace

std::vector<ArmatureFactory::BoneSource> ArmatureFactory::readBones(Json bones, int depth) {
    std::vector<BoneSource> read;
    // Bounds the recursion, however deeply a file nests its bones. Bones below the limit are
    // dropped without a report, and those above it are kept.
    if (depth == formats::kDeepestNesting) return read;
    for (const Json bone : bones) {
        read.push_back({.name = bone[boneKey("name")].text(),
                        .part = bone[boneKey("part")].text(),
                        .z = bone[boneKey("z")].integer(),
                        .rest = {bone[boneKey("position")].point(), bone[boneKey("rotation")].number(),
                                 bone[boneKey("scale")].point({formats::kNodeScale, formats::kNodeScale}),
                                 bone[boneKey("opacity")].integer(formats::kNodeOpacity),
                                 bone[boneKey("visible")].flag(formats::kNodeVisible)},
                        .bones = readBones(bone[boneKey("bones")], depth + 1)});
    }
    return read;
}

std::unique_ptr<const JsonDocument> ArmatureFactory::read(const std::string& path, const char* list) {
    if (const auto bytes = assets().read(path)) {
        auto file = std::make_unique<const JsonDocument>(*bytes);
        if (file->root()[list].isArray()) return file;
        report("damaged animation file " + path);
    }
    // Both failures come here, a file that could not be read and one without the list. The flag is
    // not cleared by later loads that succeed.
    hasLostFile_ = true;
    return nullptr;
}

void ArmatureFactory::loadArmatures(const std::string& path) {
    const char* armatures = key(formats::kArmatureFileKeys, "armatures");
    const auto file = read(path, armatures);
    if (!file) return;
    for (const Json armature : file->root()[armatures]) {
        armatures_.insert_or_assign(
            armature[key(formats::kArmatureKeys, "name")].text(),
            Entry{readBones(armature[key(formats::kArmatureKeys, "bones")], 0),
                  readAnimations(armature[key(formats::kArmatureKeys, "animations")])});
    }
}

void ArmatureFactory::loadAtlas(const std::string& path) {
    const char* parts = key(formats::kAtlasKeys, "parts");
    const auto file = read(path, parts);
    if (!file) return;
    const TexturePtr texture = Texture::load(file->root()[key(formats::kAtlasKeys, "picture")].text());
    // Without the picture no part is added, so a figure that needs one of them cannot be built
    // unless another atlas has it.
    if (!texture) {
        hasLostFile_ = true;
        return;
    }
    // The parts of an atlas share its one texture, and differ in the region they show.
    for (const Json part : file->root()[parts]) {
        parts_[part[key(formats::kAtlasPartKeys, "name")].text()] = cutOut(texture, part);
    }
}

std::shared_ptr<Armature> ArmatureFactory::build(const std::string& name) const {
    const auto known = armatures_.find(name);
    if (known == armatures_.end()) {
        reportUnknown("armature " + name);
        return nullptr;
    }
    auto armature = create<Armature>(known->second.animations);
    armature->setName(name);
    // When a part is missing, the half-built figure is dropped with the pointer, so a caller gets
    // a complete armature or null.
    return addBones(*armature, known->second.bones) ? armature : nullptr;
}

bool ArmatureFactory::addBones(Node& parent, const std::vector<BoneSource>& bones) const {
    for (const BoneSource& source : bones) {
        const auto part = parts_.find(source.part);
        // A bone without a part name is a bare joint and gets an empty part, which draws nothing.
        // The iterator may be the end here, so it is read only when the name is not empty.
        if (!source.part.empty() && part == parts_.end()) {
            reportUnknown("atlas part " + source.part);
            return false;
        }
        Bone& bone = parent.add(
            create<Bone>(source.name, source.rest, source.part.empty() ? AtlasPart{} : part->second),
            source.z);
        // The bones below hang from the new bone and so move with it. The first failure ends the
        // whole walk.
        if (!addBones(bone, source.bones)) return false;
    }
    return true;
}

void ArmatureFactory::reportUnknown(const std::string& what) const {
    if (!hasLostFile_) report("unknown " + what);
}

ArmatureFactory& armatureFactory() {
    return singleton<ArmatureFactory>();
}

}  // namespace engine
