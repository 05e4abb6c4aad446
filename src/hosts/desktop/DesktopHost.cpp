#include "hosts/desktop/DesktopHost.h"

#include "hosts/desktop/Launcher.h"
#include "hosts/desktop/NoticeView.h"
#include "hosts/desktop/PretendVideo.h"
#include "promotion/SDKManager.h"
#include "promotion/client/Protocol.h"

namespace boutique {

using namespace engine;

namespace {

/// Links come from a server, and the desktop would open a file or run a program as readily as a page.
void openLink(const std::string& link) {
    if (isWebAddress(link)) launch("xdg-open", {link});
}

void showPrivacyNotice() {
    NoticeView::open(promotion::settings().baseUrl.empty() ? NoticeView::kPrivacy
                                                           : NoticeView::kPrivacyOnline);
}

}  // namespace

void DesktopHost::onLaunched() {
    stage().post([] {
        SDKManager::getInstance().onOpenFail();
        SDKManager::getInstance().onRewardVideoSuccess();
    });
}

std::optional<std::string> DesktopHost::call(const HostMethod& method, const std::string& argument) {
    if (method.name == "getLanguage") return userLocale().tag();
    if (method.name == "getCountry") return userLocale().country;
    if (method.name == "getBannerHeight") return "0";
    if (method.name == "getSDPictures") return album_.newFile();
    if (method.name == "savePrintScreen") NoticeView::open(NoticeView::kPhoto, album_.lastFile());
    if (method.name == "sendEmailPrintScreen" && !album_.mailLastFile())
        NoticeView::open(NoticeView::kNoMail, album_.lastFile());
    if (method.name == "showRewardVideo") playPretendVideo();
    if (method.name == "onOpenOther") openLink(argument);
    if (method.name == "onYinSiZhengCe") showPrivacyNotice();
    if (method.name == "showCommon" || method.name == "onCommon") NoticeView::open(NoticeView::kRating);
    return "";
}

}  // namespace boutique
