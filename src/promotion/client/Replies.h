#pragma once

#include <optional>

#include "promotion/client/NXADManager.h"
#include "promotion/client/NXAppManager.h"

/// The readers of the server's replies. Any bytes may be given: what is malformed reads as missing.
namespace boutique::promotion {

[[nodiscard]] std::optional<NXAD_TYPE> readAdvert(std::string_view body);
/// The games whose name, link and icon are texts, and the link and icon not empty. One line tells how many
/// entries were no such games.
[[nodiscard]] std::vector<NXAPP_TYPE> readApps(std::string_view body);
/// The policy's HTML.
[[nodiscard]] std::optional<std::string> readPrivacyPolicy(std::string_view body);

}  // namespace boutique::promotion
