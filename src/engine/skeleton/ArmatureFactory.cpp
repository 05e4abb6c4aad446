#include "engine/skeleton/ArmatureFactory.h"

#include "engine/files/Assets.h"
#include "engine/platform/Report.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

/// An atlas file counts pixels downwards from the top, as a drawing does.
AtlasPart cutOut(const TexturePtr& texture, Json source) {
    const Json box = source["box"];
    const Size size{box.at(2).number(), box.at(3).number()};
    const Size whole = texture->size();
    const Vec2 corner{box.at(0).number(), whole.height - box.at(1).number() - size.height};
    const Vec2 pivot = source["pivot"].point(size.center());
    return {.texture = texture,
            .uv = {{corner.x / whole.width, corner.y / whole.height},
                   {size.width / whole.width, size.height / whole.height}},
            .box = {{-pivot.x, pivot.y - size.height}, size}};
}

}  // namespace

std::shared_ptr<const JsonDocument> ArmatureFactory::read(const std::string& path, const char* list) {
    if (const auto bytes = assets().read(path)) {
        auto file = std::make_shared<const JsonDocument>(*bytes);
        if (file->root()[list].isArray()) return file;
        report("damaged animation file " + path);
    }
    hasLostFile_ = true;
    return nullptr;
}

void ArmatureFactory::loadArmatures(const std::string& path) {
    const auto file = read(path, "armatures");
    if (!file) return;
    for (const Json armature : file->root()["armatures"]) {
        armatures_.insert_or_assign(armature["name"].text(), Entry{file, armature});
    }
}

void ArmatureFactory::loadAtlas(const std::string& path) {
    const auto file = read(path, "parts");
    if (!file) return;
    const TexturePtr texture = Texture::load(file->root()["picture"].text());
    if (!texture) {
        hasLostFile_ = true;
        return;
    }
    for (const Json part : file->root()["parts"]) {
        parts_[part["name"].text()] = cutOut(texture, part);
    }
}

std::shared_ptr<Armature> ArmatureFactory::build(const std::string& name) const {
    const auto known = armatures_.find(name);
    if (known == armatures_.end()) {
        reportUnknown("armature " + name);
        return nullptr;
    }
    const auto& [file, source] = known->second;
    auto armature = create<Armature>(file, source);
    armature->setName(name);
    return addBones(*armature, source["bones"], 0) ? armature : nullptr;
}

bool ArmatureFactory::addBones(Node& parent, Json bones, int depth) const {
    if (depth == kDeepestNesting) return true;
    for (const Json source : bones) {
        const std::string partName = source["part"].text();
        const auto part = parts_.find(partName);
        if (!partName.empty() && part == parts_.end()) {
            reportUnknown("atlas part " + partName);
            return false;
        }
        Bone& bone = parent.add(create<Bone>(source, partName.empty() ? AtlasPart{} : part->second),
                                source["z"].integer());
        if (!addBones(bone, source["bones"], depth + 1)) return false;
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
