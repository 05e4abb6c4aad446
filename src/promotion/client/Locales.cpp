/*
 * Turns a country or language code into a locale name by searching two fixed tables from the top.
 * Countries are compared with the end of an entry, languages with its beginning, and case counts
 * in both. An unknown country gives "other", an unknown language the English locale.
 */
#include "promotion/client/Locales.h"

#include <utility>

namespace boutique::promotion {

namespace {

/// Each ends in the code of its country.
constexpr std::string_view kCountryLocales[] = {
    "zh-CN", "zh-TW", "zh-HK", "zh-MO", "sq-AL", "ar-DZ",  "ar-BH", "ar-EG", "ar-IQ", "ar-JO", "ar-KW",
    "ar-LB", "ar-LY", "ar-MA", "ar-OM", "ar-QA", "ar-SA",  "ar-TN", "ar-AE", "ar-YE", "hy-AM", "be-BY",
    "bg-BG", "bn-BD", "hr-HR", "cs-CZ", "da-DK", "div-MV", "nl-NL", "en-AU", "en-BZ", "en-CB", "en-IE",
    "en-JM", "en-NZ", "en-PH", "en-TT", "en-GB", "en-US",  "en-ZW", "et-EE", "fo-FO", "fa-IR", "fa_AF",
    "fr-FR", "fr-MC", "ka-GE", "de-AT", "de-DE", "de-LI",  "el-GR", "he-IL", "hu-HU", "is-IS", "id-ID",
    "it-IT", "ja-JP", "ko-KR", "lv-LV", "lt-LT", "mk-MK",  "ms-BN", "ms-MY", "mn-MN", "pl-PL", "pt-BR",
    "pt-PT", "ro-RO", "sk-SK", "sl-SI", "es-AR", "es-BO",  "es-CL", "es-CO", "es-CR", "es-DO", "es-EC",
    "es-SV", "es-GT", "es-HN", "es-MX", "es-NI", "es-PA",  "es-PY", "es-PE", "es-PR", "es-ES", "es-UY",
    "es-VE", "sw-KE", "sv-SE", "th-TH", "tr-TR", "uk-UA",  "ur-PK", "uz-UZ", "vi-VN", "SG",    "IN",
    "ZA",    "SY",    "BE",    "CA",    "FI",    "LU",     "CH",    "KZ",    "NO",    "RU",
};

/// By how the language's name begins. The first match counts.
constexpr std::pair<std::string_view, std::string_view> kLanguageLocales[] = {
    {"zh-Hant", "zh-TW"}, {"pt-BR", "pt-BR"}, {"pt-PT", "pt-PT"}, {"zh", "zh-CN"}, {"en", "en-US"},
    {"ar", "ar-SA"},      {"fa", "fa-IR"},    {"fr", "fr-FR"},    {"de", "de-DE"}, {"it", "it-IT"},
    {"ja", "ja-JP"},      {"ko", "ko-KR"},    {"ro", "ro-RO"},    {"es", "es-ES"}, {"th", "th-TH"},
    {"tr", "tr-TR"},      {"ur", "ur-PK"},    {"vi", "vi-VN"},    {"IN", "IN"},    {"RU", "RU"},
};

}  // namespace

// "BR" finds "pt-BR", whereas "br" or an empty text gives "other".
std::string localeOfCountry(std::string_view country) {
    for (const std::string_view locale : kCountryLocales) {
        // Every entry has at least two characters, so the subtraction cannot wrap. For a bare code
        // such as "SG" it starts at 0 and compares the whole entry. Counting from the end also
        // copes with "div-MV" and "fa_AF", whose language part or separator differs.
        if (locale.substr(locale.size() - 2) == country) return std::string(locale);
    }
    return "other";
}

std::string localeOfLanguage(std::string_view language) {
    // Longer beginnings must stand before shorter ones that they contain: "zh-Hant-HK" has to meet
    // "zh-Hant" and give "zh-TW" before "zh" can turn it into "zh-CN". "zh-Hans" passes the first
    // entry and ends at "zh". A plain "pt" matches neither Portuguese entry and falls through to
    // the English locale.
    for (const auto& [beginning, locale] : kLanguageLocales) {
        if (language.starts_with(beginning)) return std::string(locale);
    }
    return kEnglishLocale;
}

}  // namespace boutique::promotion
