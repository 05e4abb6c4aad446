#pragma once

#include "common/Design.h"
#include "engine/scene/ParticleSystem.h"

namespace boutique {

/// Starts particle systems, and the game's recurring effects with their sounds.
class ParManager : public Singleton<ParManager> {
public:
    /// On the effect layer, at a world point or at a node's position.
    ParticleSystem& addParticle(const std::string& file, Vec2 point);
    ParticleSystem& addParticle(const std::string& file, const Node& node);
    /// Inside the node, at its centre: it moves and vanishes with the node.
    ParticleSystem& addNodeParticle(const std::string& file, Node& node);

    /// Something has appeared.
    void addChuXianParticle(const Node& node);
    /// Something is complete.
    void addWanChengParticle(const Node& node, bool withSound);
    /// A small success.
    void addWanChengXiaoParticle(const Node& node, bool withSound);
    /// A change of dress: four trails sweep over the node when `full`, else it sparkles once.
    void addHuanZhuangParticle(const Node& node, bool full);
    /// A change of a pair, such as earrings: sparkles at two fractions of the node's box.
    void addHuanZhuangParticleErHuan(const Node& node, bool skip, Vec2 first, Vec2 second);
    /// A trail that circles the node for ever.
    void addHuanRaoParticle(Node& node);
};

}  // namespace boutique
