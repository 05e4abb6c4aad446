#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Builds the nodes of a scene file (docs/assets.md). A missing or damaged file is reported and gives an
/// empty node.
[[nodiscard]] NodePtr loadScene(const std::string& path);

/// The pictures that the nodes of a scene file show, each once, for reading them ahead of `loadScene`.
[[nodiscard]] std::vector<std::string> picturesOfScene(const std::string& path);

/// The file's timeline, to be run on the root that `loadScene` made from the same file.
[[nodiscard]] Action loadTimeline(const std::string& path, bool looped);

}  // namespace engine
