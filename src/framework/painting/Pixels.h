#pragma once

#include "common/Design.h"

namespace boutique {

/// The pixel at a point of a sprite's own space, where y runs upwards from 1 to the height. Null outside the
/// picture.
[[nodiscard]] inline engine::Color* pixelAt(engine::Image& picture, int x, int y) {
    const int row = picture.height() - y;
    return picture.contains(x, row) ? &picture.at(x, row) : nullptr;
}

/// Cuts a coordinate to the number of its pixel.
[[nodiscard]] inline int whole(float value) {
    return static_cast<int>(value);
}

}  // namespace boutique
