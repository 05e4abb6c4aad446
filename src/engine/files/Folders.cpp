/*
 * Finds the asset folder from the running program's own path, read through Linux's
 * `/proc/self/exe`; if that link cannot be read, the paths tried are relative to the working
 * directory.
 */
#include "engine/files/Folders.h"

#include <filesystem>

namespace engine {

std::string assetFolderOfExecutable(const std::string& installed) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path underPrefix = folder.parent_path() / installed;
    const bool isInstalled =
        !installed.empty() && !fs::exists(folder / "assets", error) && fs::exists(underPrefix, error);
    return isInstalled ? underPrefix : folder / "assets";
}

}  // namespace engine
