#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds the files that come with the game.
class Assets {
public:
    Assets() = default;
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    /// Adds a subfolder, to be searched after the asset folder itself and those added before.
    void addSearchPath(const std::string& subfolder) { prefixes_.push_back(subfolder + '/'); }

    /// The asset's path in the file system. A missing one is reported.
    [[nodiscard]] std::optional<std::string> locate(const std::string& path) const;
    /// The same, for an asset whose absence the caller tells of itself.
    [[nodiscard]] std::optional<std::string> find(const std::string& path) const;
    /// The asset's bytes. A missing one is reported.
    [[nodiscard]] std::optional<std::string> read(const std::string& path) const;

private:
    std::string folder_;
    std::vector<std::string> prefixes_{""};
};

[[nodiscard]] Assets& assets();

/// The bytes of a file of the file system; no value when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::string& file);

}  // namespace engine
