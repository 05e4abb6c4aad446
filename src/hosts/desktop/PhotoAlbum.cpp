/*
 * Finds a free name for each new screenshot and mails the one named last.
 */
#include "hosts/desktop/PhotoAlbum.h"

#include "hosts/desktop/Launcher.h"

namespace boutique {

namespace fs = std::filesystem;

std::string PhotoAlbum::newFile(std::error_code& failure) {
    failure.clear();
    if (folder_.empty()) {
        failure = std::make_error_code(std::errc::no_such_file_or_directory);
        return "";
    }
    fs::create_directories(folder_, failure);
    if (failure) return "";
    for (int number = 1;; ++number) {
        const fs::path file = folder_ / ("BoutiqueBloomDays-" + std::to_string(number) + ".png");
        std::error_code unknown;
        // With numbers 1 and 3 taken the answer is 2. The link itself is examined, so a dangling
        // link still occupies its number.
        if (!fs::exists(fs::symlink_status(file, unknown))) return lastFile_ = file;
    }
}

bool PhotoAlbum::mailLastFile() const {
    return lastFile_.empty() || launch("xdg-email", {"--attach", lastFile_});
}

}  // namespace boutique
