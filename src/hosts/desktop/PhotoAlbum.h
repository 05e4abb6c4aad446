#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace boutique {

/// The folder that the player's screenshots go to.
class PhotoAlbum {
public:
    explicit PhotoAlbum(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Names a file that does not exist yet: the first free number, so that a photo that could not be written
    /// leaves its number to the next. "" when the folder cannot be made, or when there is none; `failure`
    /// says why.
    [[nodiscard]] std::string newFile(std::error_code& failure);
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    [[nodiscard]] const std::string& lastFile() const { return lastFile_; }
    /// Hands the file that was named last to the user's mail program. False when there is no such program.
    [[nodiscard]] bool mailLastFile() const;

private:
    std::filesystem::path folder_;
    std::string lastFile_;
};

}  // namespace boutique
