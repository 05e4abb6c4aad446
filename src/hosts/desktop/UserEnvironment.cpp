/*
 * Derives the user's locale, settings file and pictures folder from environment variables, the
 * last also from the desktop's user-dirs.dirs. An unset variable reads as an empty one, and
 * nothing is cached or created here.
 */
#include "hosts/desktop/UserEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace boutique {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Locale userLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // language[_COUNTRY][.encoding][@modifier]
        const std::string setting = variable(name);
        if (setting.empty()) continue;
        const std::string locale = setting.substr(0, setting.find_first_of(".@"));
        // An explicit C locale ends the search, so that a weaker variable after it cannot override
        // the choice; the result is English.
        if (locale == "C" || locale == "POSIX") break;
        const size_t gap = locale.find('_');
        // "pt_BR.UTF-8" has been cut to "pt_BR" and gives "pt" and "BR". For plain "pt" the gap is
        // npos, which makes the first substr take everything.
        return {locale.substr(0, gap), gap == locale.npos ? "" : locale.substr(gap + 1)};
    }
    return {"en", ""};
}

std::string userStoreFile() {
    std::string folder = variable("XDG_DATA_HOME");
    // An unset or relative folder is passed over for the default below the home.
    if (!folder.starts_with('/')) {
        if (variable("HOME").empty()) return "";
        folder = variable("HOME") + "/.local/share";
    }
    return folder + "/BoutiqueBloomDays/settings.json";
}

std::string userPicturesFolder() {
    const std::string home = variable("HOME");
    if (!home.starts_with('/')) return "";
    const std::string config = variable("XDG_CONFIG_HOME");
    // A file that cannot be opened yields no lines, which leads to the default at the end.
    std::ifstream folders((config.starts_with('/') ? config : home + "/.config") + "/user-dirs.dirs");

    // XDG_PICTURES_DIR="$HOME/Bilder", or an absolute path
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME";
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string folder;
        // Reads up to the closing quote, so a folder name with spaces stays whole.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome)) return home + folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return home + "/Pictures";
}

}  // namespace boutique
