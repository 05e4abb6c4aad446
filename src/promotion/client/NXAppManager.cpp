#include "promotion/client/NXAppManager.h"

#include "promotion/SDKManager.h"
#include "promotion/client/Locales.h"
#include "promotion/client/NXADManager.h"
#include "promotion/client/Replies.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kListPath = "/v1/api/appList";
/// As many as a browser asks one host for at once.
constexpr size_t kMostDownloads = 6;
/// A slot that waits for its icon asks every 0.1 s; one that has not asked for longer has gone.
constexpr Duration kWishLasts = std::chrono::milliseconds(500);

}  // namespace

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
}

void NXAppManager::onLoadAppHttp() {
    if (!promotion::mayAsk(promotion::addressOf(kListPath))) return;
    loaded = false;
    promotion::post("http_loadApp", kListPath, {{"id", "10"}, {"country", getCountry()}, {"limit", "1000"}},
                    std::bind_front(&NXAppManager::onResponseCallback_Load, this));
}

void NXAppManager::onResponseCallback_Load(const HttpResponse& response) {
    clearAppList();
    loaded = true;
    if (response.isOk()) {
        apps = promotion::readApps(response.body);
        std::erase_if(apps, [](const NXAPP_TYPE& app) {
            return app.app_bag == NXADManager::getInstance().packageName;
        });
    }
    promotion::noteAnswer(promotion::addressOf(kListPath), !apps.empty());
}

void NXAppManager::onDownAppHttp(int id) {
    const std::string address = getApp(id).app_image;
    if (address.empty()) return;
    wanted[address] = {id, stage().playedTime()};
    startDownloads();
}

void NXAppManager::startDownloads() {
    // Slots ask in the same order every time. Of the icons that they want, those tried least often go first,
    // so that icons which keep failing take turns with those not yet tried, and an icon that has failed
    // waits out its pause.
    const Duration now = stage().playedTime();
    std::erase_if(wanted, [now](const auto& wish) { return now - wish.second.askedAt > kWishLasts; });
    while (downloading.size() < kMostDownloads) {
        const Wish* next = nullptr;
        const std::string* nextAddress = nullptr;
        for (const auto& [address, wish] : wanted) {
            if (downloading.contains(address) || !promotion::mayAsk(address)) continue;
            if (!next || tries[address] < tries[*nextAddress] ||
                (tries[address] == tries[*nextAddress] && wish.id < next->id)) {
                next = &wish;
                nextAddress = &address;
            }
        }
        if (!next) return;
        const std::string address = *nextAddress;
        const int id = next->id;
        // A slot whose icon fails asks again.
        wanted.erase(address);
        ++tries[address];
        downloading.insert(address);
        promotion::download(std::to_string(id), address,
                            std::bind_front(&NXAppManager::onResponseCallback_Down, this, address));
    }
}

void NXAppManager::onResponseCallback_Down(const std::string& address, const HttpResponse& response) {
    const int id = std::stoi(response.tag);
    promotion::prepareIcon(response, [this, address, id](TexturePtr icon) {
        // On its way until here, so that no icon is decoded twice, nor many large ones at once.
        downloading.erase(address);
        promotion::noteAnswer(address, icon != nullptr);
        if (icon) tries.erase(address);
        // The list may have been replaced meanwhile, and the id be another game's now.
        const auto app = std::ranges::find(apps, id, &NXAPP_TYPE::app_id);
        if (app != apps.end() && app->app_image == address) app->app_png = std::move(icon);
        startDownloads();
    });
}

void NXAppManager::onClickAppHttp() {
    NXADManager& identity = NXADManager::getInstance();
    promotion::post("http_ClickApp", "/v1/api/moreClick",
                    {{"country", identity.getCountry()}, {"app_code", identity.appCode}},
                    onResponseCallback_Click);
}

}  // namespace boutique
