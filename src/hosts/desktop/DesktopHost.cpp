#include "hosts/desktop/DesktopHost.h"

#include "hosts/desktop/PretendVideo.h"
#include "promotion/SDKManager.h"

namespace boutique {

void DesktopHost::onLaunched() {
    stage().post([] {
        SDKManager::getInstance().onOpenFail();
        SDKManager::getInstance().onRewardVideoSuccess();
    });
}

std::optional<std::string> DesktopHost::call(const HostMethod& method, const std::string&) {
    if (method.name == "getLanguage") return userLocale().tag();
    if (method.name == "getCountry") return userLocale().country;
    if (method.name == "getBannerHeight") return "0";
    if (method.name == "showRewardVideo") playPretendVideo();
    if (method.name == "getSDPictures") return album_.newFile();
    if (method.name == "sendEmailPrintScreen") album_.mailLastFile();
    return "";
}

}  // namespace boutique
