#pragma once

#include <string>

namespace engine {

/// The baked assets of the running program: the folder `assets` beside it in a build folder, else
/// `installed`, a folder relative to the install prefix (one above the program's), where that exists.
[[nodiscard]] std::string assetFolderOfExecutable(const std::string& installed = "");

}  // namespace engine
