#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A dictionary of a property list, with its texts, numbers and flags ("true", "false") all as text.
using PropertyMap = std::map<std::string, std::string>;

/// Reads an asset whose root is a dictionary. A missing or damaged one is reported and gives nothing.
[[nodiscard]] PropertyMap readPropertyMap(const std::string& path);
/// The same for an array of dictionaries.
[[nodiscard]] std::vector<PropertyMap> readPropertyMaps(const std::string& path);

}  // namespace engine
