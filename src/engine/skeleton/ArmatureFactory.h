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
    struct Entry {
        std::shared_ptr<const JsonDocument> file;
        Json source;
    };

    /// Null when the file cannot be read, or lacks the array `list`.
    std::shared_ptr<const JsonDocument> read(const std::string& path, const char* list);
    [[nodiscard]] bool addBones(Node& parent, Json bones, int depth) const;
    void reportUnknown(const std::string& what) const;

    std::map<std::string, Entry> armatures_;
    std::map<std::string, AtlasPart> parts_;
    bool hasLostFile_ = false;
};

[[nodiscard]] ArmatureFactory& armatureFactory();

}  // namespace engine
