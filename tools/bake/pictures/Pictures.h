#pragma once

#include "support/Output.h"
#include "support/Problems.h"

namespace bake {

/// Bakes every entry of the tables in `sources`/pictures from the drawings in `sources`/art.
void bakePictures(const fs::path& sources, Output& output, Problems& problems);

}  // namespace bake
