#pragma once

#include "support/Output.h"
#include "support/Problems.h"

namespace bake {

/// Bakes every entry of the tables in `sources`/sound to an MP3 file.
void bakeSounds(const fs::path& sources, Output& output, Problems& problems);

}  // namespace bake
