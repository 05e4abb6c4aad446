#include "hosts/desktop/UserEnvironment.h"

#include <cstdlib>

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
        if (locale == "C" || locale == "POSIX") break;
        const size_t gap = locale.find('_');
        return {locale.substr(0, gap), gap == locale.npos ? "" : locale.substr(gap + 1)};
    }
    return {"en", ""};
}

std::string userStoreFile() {
    std::string folder = variable("XDG_DATA_HOME");
    if (!folder.starts_with('/')) {
        if (variable("HOME").empty()) return "";
        folder = variable("HOME") + "/.local/share";
    }
    return folder + "/BoutiqueBloomDays/settings.json";
}

}  // namespace boutique
