#pragma once

#include "support/Output.h"
#include "support/Problems.h"

namespace bake {

/// Checks and resolves the layouts in `sources`/scenes. Pictures and particles must have been baked already.
void bakeSceneFiles(const fs::path& sources, Output& output, Problems& problems);

/// Copies the files in `sources`/data, once the armature and atlas files among them have been checked.
/// Pictures must have been baked already.
void bakeDataFiles(const fs::path& sources, Output& output, Problems& problems);

}  // namespace bake
