#pragma once

#include "shell/ScreenManager.h"

namespace boutique {

/// The scene files that a scene opens in mid-play, where decoding their pictures would make it stutter.
[[nodiscard]] std::vector<std::string> filesOpenedDuring(CURRENTSCENE scene);

/// The pictures of the first frame, in the order in which they are wanted; some of them wait unseen.
[[nodiscard]] std::vector<std::string> picturesOfTheFirstFrame();

}  // namespace boutique
