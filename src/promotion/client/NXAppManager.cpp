#include "promotion/client/NXAppManager.h"

#include "promotion/SDKManager.h"
#include "promotion/client/Locales.h"
#include "promotion/client/NXADManager.h"
#include "promotion/client/Replies.h"

namespace boutique {

const std::string& NXAppManager::getCountry() {
    if (locale.empty()) locale = promotion::localeOfLanguage(SDKManager::getInstance().getLanguage());
    return locale;
}

NXAPP_TYPE NXAppManager::getApp(int id) const {
    const auto app = std::ranges::find(apps, id, &NXAPP_TYPE::app_id);
    return app == apps.end() ? NXAPP_TYPE{} : *app;
}

void NXAppManager::clickApp(int id) const {
    SDKManager::getInstance().onOpenOther(getApp(id).app_url);
}

void NXAppManager::clearAppList() {
    apps.clear();
    failed.clear();
    waiting.clear();
}

void NXAppManager::onLoadAppHttp() {
    loaded = false;
    promotion::post("http_loadApp", "/v1/api/appList",
                    {{"id", "10"}, {"country", getCountry()}, {"limit", "1000"}},
                    std::bind_front(&NXAppManager::onResponseCallback_Load, this));
}

void NXAppManager::onResponseCallback_Load(const HttpResponse& response) {
    clearAppList();
    loaded = true;
    if (!response.isOk()) return;
    apps = promotion::readApps(response.body);
    std::erase_if(
        apps, [](const NXAPP_TYPE& app) { return app.app_bag == NXADManager::getInstance().packageName; });
}

void NXAppManager::onDownAppHttp(int id) {
    if (downloading) return waitInLine(id);
    downloading = true;
    const int served = takeTurn(id);
    const std::string address = getApp(served).app_image;
    promotion::download(std::to_string(served), address,
                        std::bind_front(&NXAppManager::onResponseCallback_Down, this, address));
}

void NXAppManager::waitInLine(int id) {
    if (std::ranges::find(waiting, id) == waiting.end()) waiting.push_back(id);
}

int NXAppManager::takeTurn(int id) {
    // Slots ask in the same order every time, so one broken icon would keep all those after it waiting for
    // ever.
    if (failed.contains(id)) {
        waitInLine(id);
        id = waiting.front();
    }
    std::erase(waiting, id);
    return id;
}

void NXAppManager::onResponseCallback_Down(const std::string& address, const HttpResponse& response) {
    downloading = false;
    const int id = std::stoi(response.tag);
    std::erase(waiting, id);
    // The list may have been replaced meanwhile, and the id be another game's now.
    const auto app = std::ranges::find(apps, id, &NXAPP_TYPE::app_id);
    if (app == apps.end() || app->app_image != address) return;
    if (TexturePtr icon = promotion::pictureOf(response)) {
        app->app_png = std::move(icon);
    } else {
        failed.insert(id);
    }
}

void NXAppManager::onClickAppHttp() {
    NXADManager& identity = NXADManager::getInstance();
    promotion::post("http_ClickApp", "/v1/api/moreClick",
                    {{"country", identity.getCountry()}, {"app_code", identity.appCode}},
                    onResponseCallback_Click);
}

}  // namespace boutique
