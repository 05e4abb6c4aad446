/*
 * Creates particle systems from files, places them and, for the recurring effects, plays a sound
 * with them. Most land on the effect layer at a world point taken once from the node; two kinds
 * become children of the node and use its own space. The public `addParticle` scales its system by
 * `smallScale()`, while the dress-change effects go through `addUnscaled` and keep the size their
 * file gives.
 */
#include "framework/effects/ParManager.h"

#include <cstdlib>

#include "shell/Layers.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

void play(const std::string& sound) {
    SoundManager::getInstance().playEffect(sound);
}

ParticleSystem& addUnscaled(const std::string& file, Vec2 point) {
    ParticleSystem& system = EffectLayer::getInstance().emplace<ParticleSystem>(file);
    system.setPosition(point);
    return system;
}

/// One of the three looks of a dress-change effect.
ParticleSystem& addDressChange(const std::string& kind, Vec2 point) {
    // The remainder plus 1 is 1, 2 or 3, so kind "da" may give "particle_da2.plist".
    return addUnscaled(
        "particle/huanzhuang/particle_" + kind + std::to_string(std::rand() % 3 + 1) + ".plist", point);
}

/// Zigzags across the node, from the corner that the mirrorings turn its bottom-right one into.
void addSweep(const Node& node, bool fromLeft, bool fromTop) {
    // Fractions of the node's box, from the bottom right corner up. With `fromTop` alone, (1, 0)
    // becomes (1, 1) and (0, 0.2) becomes (0, 0.8), so the same zigzag runs down from the top
    // right.
    constexpr Vec2 kZigzag[] = {{1, 0},          {0, 0.2f},       {6 / 7.f, 0.4f},
                                {1 / 7.f, 0.6f}, {6 / 7.f, 0.8f}, {1 / 7.f, 1}};
    std::vector<Vec2> path;
    for (const auto [x, y] : kZigzag) {
        // Turned into world points, because the trail moves on the effect layer and not inside the
        // node.
        path.push_back(node.toWorld(node.size().at({fromLeft ? 1 - x : x, fromTop ? 1 - y : y})));
    }
    addDressChange("da", node.toWorld({})).run(moveThrough(2, std::move(path)));
}

}  // namespace

ParticleSystem& ParManager::addParticle(const std::string& file, Vec2 point) {
    ParticleSystem& system = addUnscaled(file, point);
    system.setScale(smallScale());
    return system;
}

ParticleSystem& ParManager::addParticle(const std::string& file, const Node& node) {
    return addParticle(file, node.worldPosition());
}

// No scale is set here: as a child, the system takes on that of the node.
ParticleSystem& ParManager::addNodeParticle(const std::string& file, Node& node) {
    ParticleSystem& system = node.emplace<ParticleSystem>(file);
    system.setPosition(node.size().center());
    return system;
}

void ParManager::addChuXianParticle(const Node& node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    play("chuxian.mp3");
}

void ParManager::addWanChengParticle(const Node& node, bool withSound) {
    addParticle("particle/wancheng/particle_xingxing.plist", node);
    if (withSound) play("wancheng.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node& node, bool withSound) {
    addParticle("t_1tianmei/7xiaochenggong.plist", node);
    if (withSound) play("t_1tianmei/xiaochenggong.mp3");
}

void ParManager::addHuanZhuangParticle(const Node& node, bool full) {
    // Played once, ahead of the loops, and not once for each of the four trails.
    play(full ? "huanzhuang.mp3" : "huanzhuang_duan.mp3");
    if (!full) {
        addDressChange("x", node.worldPosition());
        return;
    }
    for (const bool fromTop : {false, true}) {
        for (const bool fromLeft : {false, true}) {
            addSweep(node, fromLeft, fromTop);
        }
    }
}

void ParManager::addHuanZhuangParticleErHuan(const Node& node, bool skip, Vec2 first, Vec2 second) {
    // Without a parent there is no space to convert the position from, so neither sparkle nor
    // sound is given.
    if (skip || !node.parent()) return;
    play("huanzhuang_duan.mp3");
    for (const Vec2 fraction : {first, second}) {
        // Counted from `kCenter`, as if the node's position were its middle: a fraction equal to
        // `kCenter` lands on the position itself, whatever the anchor.
        addDressChange("x", node.parent()->toWorld(node.position() + node.size().at(fraction - kCenter)));
    }
}

void ParManager::addHuanRaoParticle(Node& node) {
    ParticleSystem& trail = node.emplace<ParticleSystem>("particle/huanrao/particle_huanrao.plist");
    trail.setName("huanrao_par");
    // The size is read once, so the round keeps its corners if the node is resized later. It takes
    // 4 s.
    const auto [width, height] = node.size();
    trail.run(repeatForever(moveTo(1, {width, 0}), moveTo(1, {width, height}), moveTo(1, {0, height}),
                            moveTo(1, {})));
}

}  // namespace boutique
