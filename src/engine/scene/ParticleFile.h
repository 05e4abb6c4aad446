#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

/// What a particle file says; docs/assets.md explains every key.
struct ParticleFile {
    /// Every particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// A missing or damaged file is reported, and emits nothing.
    [[nodiscard]] static ParticleFile load(const std::string& path);

    std::vector<TexturePtr> textures;
    std::vector<Color> colors;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Range life, x, y, direction, radius, speed, startSize, endSize, rotation, spin;
    bool keepsSize = true;
    Vec2 gravity;
    float drag = 0;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0;
    bool additive = false;
    bool trail = false;
};

}  // namespace engine
