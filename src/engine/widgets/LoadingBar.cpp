/*
 * Draws the left share of a picture, cut off at the percentage rather than squeezed.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void LoadingBar::drawTexture(Renderer& renderer, const Appearance& own) {
    if (!texture() || percent_ == 0) return;
    // At 25 percent, both the box and the texture region get a quarter of their width.
    const float share = percent_ / 100;
    renderer.drawPicture(*texture(), own.toWorld, {{}, {size().width * share, size().height}},
                         color().faded(own.opacity), {{}, {share, 1}});
}

}  // namespace engine
