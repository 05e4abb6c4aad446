#pragma once

#include "common/Design.h"
#include "engine/scene/ParticleSystem.h"

namespace boutique {

/// Starts particle systems, and the game's recurring effects with their sounds.
class ParManager : public engine::Singleton<ParManager> {
public:
    /// On the effect layer, at a world point or at a node's position.
    engine::ParticleSystem& addParticle(const std::string& file, engine::Vec2 point);
    engine::ParticleSystem& addParticle(const std::string& file, const engine::Node& node);
    /// Inside the node, at its centre: it moves and vanishes with the node.
    engine::ParticleSystem& addNodeParticle(const std::string& file, engine::Node& node);

    /// Something has appeared.
    void addChuXianParticle(const engine::Node& node);
    /// Something is complete.
    void addWanChengParticle(const engine::Node& node, bool withSound);
    /// A small success.
    void addWanChengXiaoParticle(const engine::Node& node, bool withSound);
    /// A change of dress: four trails sweep over the node when `full`, else it sparkles once.
    void addHuanZhuangParticle(const engine::Node& node, bool full);
    /// A change of a pair, such as earrings: sparkles at two fractions of the node's box.
    void addHuanZhuangParticleErHuan(const engine::Node& node, bool skip, engine::Vec2 first,
                                     engine::Vec2 second);
    /// A trail that circles the node for ever.
    void addHuanRaoParticle(engine::Node& node);
};

}  // namespace boutique
