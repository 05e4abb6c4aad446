#pragma once

#include <string>
#include <vector>

#include "support/Files.h"

namespace bake {

struct Report {
    size_t files = 0;
    /// How many of the files had to be made anew.
    size_t written = 0;
    /// One line for each fault in the sources: the file, then the reason.
    std::vector<std::string> errors;
};

/// Brings the folder `out` up to date with the asset `sources`, as far as their faults allow.
/// Files that another `version` of the baker has made are made anew.
[[nodiscard]] Report bakeAssets(const fs::path& sources, const fs::path& out,
                                const std::string& version = "");

}  // namespace bake
