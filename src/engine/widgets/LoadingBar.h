#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture of which only a share shows, from the left.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;

    [[nodiscard]] float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

protected:
    void drawTexture(Renderer& renderer, const Appearance& own) override;

private:
    float percent_ = 100;
};

}  // namespace engine
