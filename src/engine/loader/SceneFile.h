#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Builds the nodes of a scene file (docs/assets.md). A missing or damaged file is reported and gives an
/// empty node.
[[nodiscard]] NodePtr loadScene(const std::string& path);

enum class SceneCheck { whole, missing, damaged };

/// Whether a scene file is there and whole, with a node at each of these slash paths, found as
/// `Node::find` finds them: a file that lacks one is damaged. It reports nothing, for a caller that cannot
/// do without the file and tells of it itself.
[[nodiscard]] SceneCheck checkScene(const std::string& path, std::span<const std::string_view> nodes);

/// The pictures that the nodes of a scene file show, each once, for reading them ahead of `loadScene`.
[[nodiscard]] std::vector<std::string> picturesOfScene(const std::string& path);

/// The file's timeline, to be run on the root that `loadScene` made from the same file.
[[nodiscard]] Action loadTimeline(const std::string& path, bool looped);

}  // namespace engine
