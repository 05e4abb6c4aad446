#pragma once

#include <filesystem>
#include <string>

namespace boutique {

/// The folder that the player's screenshots go to.
class PhotoAlbum {
public:
    explicit PhotoAlbum(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Names a file that does not exist yet; "" when the folder cannot be made.
    [[nodiscard]] std::string newFile();
    [[nodiscard]] const std::string& lastFile() const { return lastFile_; }
    /// Hands the file that was named last to the user's mail program. False when there is no such program.
    [[nodiscard]] bool mailLastFile() const;

private:
    std::filesystem::path folder_;
    std::string lastFile_;
};

}  // namespace boutique
