#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

[[nodiscard]] std::string readFile(const fs::path& path);

/// Replaces the file in one step, making its folders. A file that already holds `content` is left alone.
void writeFile(const fs::path& path, const std::string& content);

/// The sorted relative paths of the files anywhere under `folder` whose names end in `suffix`.
[[nodiscard]] std::vector<std::string> filesUnder(const fs::path& folder, const std::string& suffix = "");

}  // namespace bake
