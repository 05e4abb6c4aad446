/*
 * Simulates and draws the particles that a particle file describes. Each update moves the living
 * ones, drops the expired, emits new ones and then ages the system; once emission has ended and
 * none are left, the node removes itself. Particles point to textures that `file_` owns, and
 * drawing uses those pointers to build one mesh per texture.
 */
#include "engine/scene/ParticleSystem.h"

#include <random>
#include <utility>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// Not `rand()`: how many sparkles there were must not change which customer comes.
std::minstd_rand dice;

// For a range of 2 to 6, a roll a quarter of the way up gives 3. The ends may also be given in
// reverse.
float pick(ParticleFile::Range range) {
    return std::lerp(range.low, range.high, static_cast<float>(dice()) / std::minstd_rand::max());
}

template <class T>
const T& pickFrom(const std::vector<T>& choices) {
    // The list must not be empty, as its size is the divisor.
    return choices[dice() % choices.size()];
}

}  // namespace

ParticleSystem::ParticleSystem(std::string path) : path_(std::move(path)), file_(ParticleFile::load(path_)) {
    enableUpdates();
}

void ParticleSystem::update(float seconds) {
    // Exponential decay makes drag independent of the frame rate: with drag 2, one step of 0.5 s
    // keeps about 37% of the speed, and so do two of 0.25 s.
    const float speedKept = std::exp(-file_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + file_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Expired particles go before new ones come, so those left to draw have an age below their
    // life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    emit(seconds);
    age_ += seconds;
    if (!isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const Vec2 place = toWorld({});
    // On the first call the last place is set to the present one, so no trail is drawn from the
    // world's origin. The burst is owed just this once.
    if (!std::exchange(hasBegun_, true)) {
        lastPlace_ = place;
        owed_ = file_.burst;
    }
    if (isEmitting()) owed_ += file_.rate * seconds;
    // Spread along the way since the last frame, so that a quick emitter leaves an even trail.
    const int count = static_cast<int>(owed_);
    // Four births fall at 1/4, 2/4, 3/4 and the full way. The starting point is left out because
    // the last frame's way ended there.
    for (int born = 1; born <= count; ++born) {
        addParticle(lerp(lastPlace_, place, static_cast<float>(born) / count));
    }
    // The fraction is carried over: at 20 a second and 60 frames a second, a third of a particle
    // is owed per frame, so one is born about every third frame.
    owed_ -= count;
    lastPlace_ = place;
}

void ParticleSystem::addParticle(Vec2 birthplace) {
    const float angle = pick(file_.direction) * kRadiansPerDegree;
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    const float startSize = pick(file_.startSize);
    // The radius and the speed share one heading, so particles start on a ring and fly outwards.
    // Life has a lower bound because ages are divided by it.
    particles_.push_back({.birthplace = birthplace,
                          .position = Vec2{pick(file_.x), pick(file_.y)} + heading * pick(file_.radius),
                          .velocity = heading * pick(file_.speed),
                          .age = 0,
                          .life = std::max(pick(file_.life), 0.01f),
                          .startSize = startSize,
                          .endSize = file_.keepsSize ? startSize : pick(file_.endSize),
                          .rotation = pick(file_.rotation),
                          .spin = pick(file_.spin),
                          .color = pickFrom(file_.colors),
                          .texture = pickFrom(file_.textures).get()});
}

// Both fades are shares of the life: with `fadeIn` 0.2, a particle at a tenth of its life shows at
// half strength. A fade of 0 never meets its condition, so it is never a divisor.
float ParticleSystem::opacityOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    const float appeared = lived < file_.fadeIn ? lived / file_.fadeIn : 1;
    const float remaining = 1 - lived < file_.fadeOut ? (1 - lived) / file_.fadeOut : 1;
    return file_.opacity * appeared * remaining;
}

void ParticleSystem::draw(Renderer& renderer, const Appearance& own) {
    Mesh mesh;
    for (const TexturePtr& texture : file_.textures) {
        // Scaled to width 1 with its proportions kept, so a 64 × 32 texture gives 1 × 0.5 and a
        // particle's size is its width.
        const Rect box = Rect::around({}, texture->size() * (1 / texture->size().width));
        mesh.clear();
        for (const Particle& particle : particles_) {
            if (particle.texture != texture.get()) continue;
            Transform emitter = own.toWorld;
            // A trail particle stays where it was born in the world, though it still takes the
            // node's present turn and scale. Without a trail, particles move along with the node.
            if (file_.trail) emitter.origin = particle.birthplace;
            const float size = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
            mesh.addBox(emitter * Transform::of(particle.position, particle.rotation, {size, size}), box,
                        particle.color.faded(own.opacity * opacityOf(particle)));
        }
        renderer.drawMesh(mesh, texture.get(), file_.additive ? Blend::additive : Blend::normal);
    }
}

}  // namespace engine
