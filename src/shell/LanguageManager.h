#pragma once

#include "common/Design.h"
#include "engine/files/PropertyList.h"

namespace boutique {

enum LANGUAGE_TYPE : int {
    LANGUAGE_SYSTEM,     ///< follow the device
    LANGUAGE_ZHONGWEN,   ///< Chinese
    LANGUAGE_YINGYU,     ///< English
    LANGUAGE_ALABOYU,    ///< Arabic
    LANGUAGE_PUTAOYAYU,  ///< Portuguese
    LANGUAGE_XIBANYAYU,  ///< Spanish
    LANGUAGE_YUENANYU,   ///< Vietnamese
    LANGUAGE_YINNIYU,    ///< Indonesian
    LANGUAGE_EYU,        ///< Russian
    LANGUAGE_FAYU,       ///< French
    LANGUAGE_HANYU,      ///< Korean
    LANGUAGE_RIYU,       ///< Japanese
    LANGUAGE_TAIYU,      ///< Thai
    LANGUAGE_DEYU,       ///< German
};

/// The display language and its texts. It follows the device at every start; the player's choice is not
/// stored.
class LanguageManager : public engine::Singleton<LanguageManager> {
public:
    LanguageManager() { setCurrentLanguage(LANGUAGE_SYSTEM); }

    /// Never LANGUAGE_SYSTEM.
    [[nodiscard]] LANGUAGE_TYPE getCurrentLanguage() const { return language_; }
    void setCurrentLanguage(LANGUAGE_TYPE language);
    /// Lettered pictures come in Chinese, and in English for everyone else.
    [[nodiscard]] bool isChinese() const { return language_ == LANGUAGE_ZHONGWEN; }

    void readLanguage();
    /// "" for an unknown key.
    [[nodiscard]] std::string getInfo(const std::string& key) const;

    /// True when a language has been chosen since the last scene change with loading.
    [[nodiscard]] bool getIsXiuGai() const { return IsXiuGai; }
    void setIsXiuGai(bool changed) { IsXiuGai = changed; }

private:
    LANGUAGE_TYPE language_ = LANGUAGE_YINGYU;
    std::vector<engine::PropertyMap> infoList;
    bool IsXiuGai = false;
};

}  // namespace boutique
