#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleFile.h"

namespace engine {

/// Emits particles from its origin. Once it has emitted its last, it removes itself when that one dies.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string path);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] size_t particleCount() const { return particles_.size(); }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< where the emitter stood in the world
        Vec2 position;    ///< in the emitter's space
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Color color;
        const Texture* texture;
    };

    void emit(float seconds);
    void addParticle(Vec2 birthplace);
    [[nodiscard]] bool isEmitting() const { return file_.duration < 0 || age_ < file_.duration; }
    [[nodiscard]] float opacityOf(const Particle& particle) const;

    std::string path_;
    ParticleFile file_;
    std::vector<Particle> particles_;
    bool hasBegun_ = false;
    float age_ = 0;
    /// The fraction of a particle that the rate still owes.
    float owed_ = 0;
    Vec2 lastPlace_;
};

}  // namespace engine
