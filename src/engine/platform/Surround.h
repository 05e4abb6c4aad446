#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Covers the parts of the window that the stage leaves free with a picture, as if the stage hung in front
/// of it: the picture is scaled evenly until it covers the whole window, centred, and the stage hides its
/// middle. Both boxes are in the units that the renderer draws in, y up. Two boxes at most are drawn, and a
/// picture without transparency is drawn without blending, so a frame costs little more than black bars.
void drawSurround(Renderer& renderer, const Texture& picture, const Rect& window, const Rect& stage);

}  // namespace engine
