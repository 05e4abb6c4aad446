#pragma once

#include <string>
#include <vector>

#include "pictures/Image.h"

namespace bake {

/// Lays out, with names and sizes, every baked picture whose path starts with one of the `prefixes`.
[[nodiscard]] Image contactSheet(const fs::path& assets, const std::vector<std::string>& prefixes);

}  // namespace bake
