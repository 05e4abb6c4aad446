#pragma once

#include "shell/ScreenManager.h"

namespace boutique {

/// The scene files and pictures that a scene opens in mid-play, where decoding them would make it stutter.
[[nodiscard]] std::vector<std::string> filesOpenedDuring(CURRENTSCENE scene);

/// The scene files that a scene's view makes ready in its last moments, for the next scene.
[[nodiscard]] std::vector<std::string> filesForTheNextScene(CURRENTSCENE scene);

/// The textures of the first frame, in the order in which they are wanted; some of them wait unseen.
[[nodiscard]] std::vector<std::string> texturesOfTheFirstFrame();

}  // namespace boutique
