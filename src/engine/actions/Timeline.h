#pragma once

#include "engine/actions/Action.h"
#include "engine/files/Json.h"

namespace engine {

/// Plays keyframe tracks (docs/assets.md) once, on the descendants of the node that runs it.
[[nodiscard]] Action timeline(Json source);

}  // namespace engine
