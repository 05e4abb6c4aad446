#pragma once

#include <map>

#include "engine/skeleton/Armature.h"

namespace engine {

/// Keeps armature files and atlases (docs/assets.md), and builds armatures from them by name.
/// A missing or damaged file is reported when it is loaded.
class ArmatureFactory {
public:
    void loadArmatures(const std::string& path);
    void loadAtlas(const std::string& path);

    /// In its rest pose. Null when the armature or one of its parts is unknown; that is reported, unless a
    /// file that failed to load has explained it already.
    [[nodiscard]] std::shared_ptr<Armature> build(const std::string& name) const;

private:
    /// A bone as its file gives it, with the bones that hang from it.
    struct BoneSource {
        std::string name;
        std::string part;
        int z;
        Bone::Pose rest;
        std::vector<BoneSource> bones;
    };

    struct Entry {
        std::vector<BoneSource> bones;
        std::shared_ptr<const Animations> animations;
    };

    [[nodiscard]] static std::vector<BoneSource> readBones(Json bones, int depth);
    /// Null when the file cannot be read, or lacks the array `list`.
    std::unique_ptr<const JsonDocument> read(const std::string& path, const char* list);
    [[nodiscard]] bool addBones(Node& parent, const std::vector<BoneSource>& bones) const;
    void reportUnknown(const std::string& what) const;

    std::map<std::string, Entry> armatures_;
    std::map<std::string, AtlasPart> parts_;
    bool hasLostFile_ = false;
};

[[nodiscard]] ArmatureFactory& armatureFactory();

}  // namespace engine
