#pragma once

#include "shell/ScreenManager.h"

namespace boutique {

/// Which view is built for which scene.
[[nodiscard]] SceneTable allScenes();

}  // namespace boutique
