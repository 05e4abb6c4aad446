#pragma once

#include <string>

#include "sound/Audio.h"

namespace bake {

/// An MP3 file whose header says how much the encoder added at each end, so that a decoder gives back
/// exactly the frames of `audio`.
[[nodiscard]] std::string encodeMp3(const Audio& audio);

}  // namespace bake
