#include "promotion/client/NXADManager.h"

#include <cstdlib>

#include "engine/files/Json.h"
#include "engine/platform/Platform.h"
#include "promotion/SDKManager.h"
#include "promotion/adverts/NXADView.h"
#include "promotion/client/Locales.h"
#include "shell/LocalManager.h"

namespace boutique {
namespace {

NXAD_TYPE readAdvert(Json data) {
    NXAD_TYPE advert{.advert_id = data["advert_id"].integer(),
                     .advert_code = data["advert_code"].text(),
                     .advert_name = data["advert_name"].text(),
                     .advert_bag = data["advert_bag"].text(),
                     .advert_image = data["portrait_image"].text(),
                     .ios_id = data["ios_id"].text()};
    if (advert.advert_image.find(".mp4") != std::string::npos) {
        advert.advert_video = advert.advert_image;
        advert.advert_image = data["shu_mp4_image"].text();
    }
    return advert;
}

}  // namespace

const std::string& NXADManager::getCountry() {
    if (country.empty()) country = promotion::localeOfCountry(SDKManager::getInstance().getCountry());
    return country;
}

const std::string& NXADManager::getMac_Ip() {
    if (mac_ip.empty()) {
        mac_ip = std::to_string(wallClock());
        for (int digit = 0; digit < 3; ++digit) {
            mac_ip += std::to_string(std::rand() % 9);
        }
        LocalManager::getInstance().writeLocal_NXAD();
    }
    return mac_ip;
}

void NXADManager::showNXAD() {
    constexpr int kAdvertZ = 100;
    if (!loaded) return;
    if (adverts.empty()) return onLoadADHttp();
    if (adverts.front().advert_image.empty() || !downloadIdle) return;
    if (!adverts.front().advert_png) return onDownADHttp();
    stage().scene().add(create<NXADView>(), kAdvertZ);
    onShowADHttp();
}

void NXADManager::clickNXAD() {
    if (adverts.empty()) return;
    SDKManager::getInstance().onOpenOther(adverts.front().advert_bag);
    onClickADHttp();
}

void NXADManager::closeNXAD() {
    adverts.clear();
    onLoadADHttp();
}

void NXADManager::onLoadADHttp() {
    loaded = false;
    downloadIdle = false;
    promotion::post("http_loadAD", "/v1/api/advert",
                    {{"country", getCountry()}, {"app_code", appCode}, {"mac_ip", getMac_Ip()}},
                    std::bind_front(&NXADManager::onResponseCallback_Load, this));
}

void NXADManager::onResponseCallback_Load(const HttpResponse& response) {
    loaded = true;
    adverts.clear();
    if (!response.isOk()) return;
    const JsonDocument reply(response.body);
    const Json data = reply.root()["data"];
    if (!data.isObject()) return;
    adverts.push_back(readAdvert(data));
    if (!adverts.front().advert_image.empty()) onDownADHttp();
}

void NXADManager::onDownADHttp() {
    if (adverts.empty()) return;
    downloadIdle = false;
    promotion::download("http_downAD", adverts.front().advert_image,
                        std::bind_front(&NXADManager::onResponseCallback_Down, this));
}

void NXADManager::onResponseCallback_Down(const HttpResponse& response) {
    downloadIdle = true;
    if (adverts.empty()) return;
    adverts.front().advert_png = promotion::pictureOf(response);
    if (!adverts.front().advert_png) adverts.clear();
}

void NXADManager::onShowADHttp() {
    if (adverts.empty()) return;
    promotion::post("http_showAD", "/v1/api/advertSuccess",
                    {{"country", getCountry()},
                     {"app_code", appCode},
                     {"mac_ip", getMac_Ip()},
                     {"advert_id", std::to_string(adverts.front().advert_id)}},
                    onResponseCallback);
}

void NXADManager::onClickADHttp() {
    if (adverts.empty()) return;
    promotion::post(
        "http_clickAD", "/v1/api/click",
        {{"country", getCountry()}, {"app_code", appCode}, {"advert_code", adverts.front().advert_code}},
        onResponseCallback);
}

void NXADManager::onSetUpADHttp(const std::string& bag) {
    promotion::post(
        "http_setupAD", "/v1/api/setup",
        {{"country", getCountry()}, {"app_code", appCode}, {"advert_bag", bag}, {"mac_ip", getMac_Ip()}},
        onResponseCallback);
}

}  // namespace boutique
