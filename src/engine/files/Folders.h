#pragma once

#include <string>

namespace engine {

/// The baked assets of the running program: beside it in a build folder, else where they are installed.
[[nodiscard]] std::string assetFolderOfExecutable();

}  // namespace engine
