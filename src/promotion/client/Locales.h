#pragma once

#include <string>
#include <string_view>

/// The server's names for where the player is. It may rely on every oddity in them.
namespace boutique::promotion {

constexpr const char* kChineseLocale = "zh-CN";
constexpr const char* kEnglishLocale = "en-US";

/// For the device's country code; "other" for a country that the server does not know.
[[nodiscard]] std::string localeOfCountry(std::string_view country);
/// For the device's language; English for a language that the server does not know.
[[nodiscard]] std::string localeOfLanguage(std::string_view language);

}  // namespace boutique::promotion
