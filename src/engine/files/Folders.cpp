#include "engine/files/Folders.h"

#include <filesystem>

namespace engine {

std::string assetFolderOfExecutable() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = folder.parent_path() / "share/boutique/assets";
    return !fs::exists(folder / "assets", error) && fs::exists(installed, error) ? installed
                                                                                 : folder / "assets";
}

}  // namespace engine
