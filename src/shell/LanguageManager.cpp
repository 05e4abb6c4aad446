/*
 * Holds the texts of one language, read from its XML file, and finds them by id.
 * setCurrentLanguage replaces the list at once, but texts already fetched are copies and stay in
 * the old language.
 */
#include "shell/LanguageManager.h"

#include "promotion/SDKManager.h"

namespace boutique {

using namespace engine;

namespace {

/// By LANGUAGE_TYPE.
constexpr const char* kFileWords[] = {"",          "zhongwen", "yingyu",  "alaboyu", "putaoyayu",
                                      "xibanyayu", "yuenanyu", "yinniyu", "eyu",     "fayu",
                                      "hanyu",     "riyu",     "taiyu",   "deyu"};

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    // The system setting is resolved before it is stored, so that readLanguage has a real language
    // to name: "zh-Hant" gives Chinese, and whatever does not start with "zh" gives English.
    if (language == LANGUAGE_SYSTEM) {
        language =
            SDKManager::getInstance().getLanguage().starts_with("zh") ? LANGUAGE_ZHONGWEN : LANGUAGE_YINGYU;
    }
    language_ = language;
    readLanguage();
}

void LanguageManager::readLanguage() {
    const std::string word = language_ >= 0 && language_ <= LANGUAGE_DEYU ? kFileWords[language_] : "";
    infoList = readPropertyMaps("language/language_" + word + ".xml");
}

std::string LanguageManager::getInfo(const std::string& key) const {
    for (const PropertyMap& entry : infoList) {
        // The first entry with the id decides: if it has no info, the search ends with an empty
        // text.
        if (entry.contains("id") && entry.at("id") == key)
            return entry.contains("info") ? entry.at("info") : "";
    }
    return "";
}

}  // namespace boutique
