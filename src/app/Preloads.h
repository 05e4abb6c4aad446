#pragma once

#include "shell/ScreenManager.h"

namespace boutique {

/// The scene files that a scene opens in mid-play, where decoding their pictures would make it stutter.
[[nodiscard]] std::vector<std::string> filesOpenedDuring(CURRENTSCENE scene);

}  // namespace boutique
