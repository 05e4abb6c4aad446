#pragma once

#include <string>

namespace boutique {

struct Locale {
    std::string language;  ///< such as "pt"
    std::string country;   ///< such as "BR", or ""

    [[nodiscard]] std::string tag() const { return country.empty() ? language : language + '-' + country; }
};

/// The locale that the user reads messages in; English when none is set.
[[nodiscard]] Locale userLocale();

/// The store's file in the user's data folder; "" for a user without a home.
[[nodiscard]] std::string userStoreFile();

/// The folder that the user's desktop keeps pictures in, which need not exist; "" for a user without a home.
[[nodiscard]] std::string userPicturesFolder();

}  // namespace boutique
