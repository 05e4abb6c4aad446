/*
 * Runs one advert through its life: ask the server for it, download its picture, show it, report
 * the show and the tap, then ask for the next. `showNXAD` is the step that drives this: each call
 * looks at the state and does the one thing still lacking. `loaded` and `downloadIdle` tell it
 * whether an answer is outstanding, so it starts no second request meanwhile. Before the first
 * `onLoadADHttp`, `loaded` is false and `showNXAD` does nothing.
 */
#include "promotion/client/NXADManager.h"

#include <cstdlib>

#include "engine/platform/Platform.h"
#include "promotion/SDKManager.h"
#include "promotion/adverts/NXADView.h"
#include "promotion/client/Locales.h"
#include "promotion/client/Replies.h"
#include "shell/LocalManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kAdvertPath = "/v1/api/advert";

}  // namespace

const std::string& NXADManager::getCountry() {
    if (country.empty()) country = promotion::localeOfCountry(SDKManager::getInstance().getCountry());
    return country;
}

const std::string& NXADManager::getMac_Ip() {
    if (mac_ip.empty()) {
        mac_ip = std::to_string(wallClock());
        // Each draw adds one digit from 0 to 8, so draws of 4, 0 and 8 append "408" to the clock.
        for (int digit = 0; digit < 3; ++digit) {
            mac_ip += std::to_string(std::rand() % 9);
        }
        // The id is complete before it is written, so a call back into this getter would find it
        // and not make another.
        LocalManager::getInstance().writeLocal_NXAD();
    }
    return mac_ip;
}

void NXADManager::showNXAD() {
    constexpr int kAdvertZ = 100;
    if (!loaded) return;
    if (adverts.empty()) return onLoadADHttp();
    // An advert without a still picture is not shown, and a picture on its way is waited for.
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
    // If the address is waiting out a pause, no request goes out, but the empty list makes the
    // next `showNXAD` try again.
    adverts.clear();
    onLoadADHttp();
}

void NXADManager::onLoadADHttp() {
    // This must come before the flags are cleared: without a request no answer would set `loaded`
    // again, and `showNXAD` would return early from then on.
    if (!promotion::mayAsk(promotion::addressOf(kAdvertPath))) return;
    loaded = false;
    downloadIdle = false;
    promotion::post("http_loadAD", kAdvertPath,
                    {{"country", getCountry()}, {"app_code", appCode}, {"mac_ip", getMac_Ip()}},
                    std::bind_front(&NXADManager::onResponseCallback_Load, this));
}

void NXADManager::onResponseCallback_Load(const HttpResponse& response) {
    loaded = true;
    adverts.clear();
    const auto advert = response.isOk() ? promotion::readAdvert(response.body) : std::nullopt;
    promotion::noteAnswer(promotion::addressOf(kAdvertPath), advert.has_value());
    if (!advert) return;
    adverts.push_back(*advert);
    if (!adverts.front().advert_image.empty()) onDownADHttp();
}

void NXADManager::onDownADHttp() {
    if (adverts.empty()) return;
    const std::string& address = adverts.front().advert_image;
    // A picture that waits out a pause after a failure is asked for by a later show.
    downloadIdle = !promotion::mayAsk(address);
    if (downloadIdle) return;
    // The bound address is a copy, since the advert that holds the original may be gone when the
    // answer comes.
    promotion::download("http_downAD", address,
                        std::bind_front(&NXADManager::onResponseCallback_Down, this, address));
}

void NXADManager::onResponseCallback_Down(const std::string& address, const HttpResponse& response) {
    downloadIdle = true;
    TexturePtr picture = promotion::pictureOf(response);
    promotion::noteAnswer(address, picture != nullptr);
    // `closeNXAD` may have dropped the advert while its picture was on its way.
    if (adverts.empty()) return;
    adverts.front().advert_png = std::move(picture);
    // An advert whose picture fails is given up, so the next `showNXAD` asks the server for
    // another.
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

// Names the advert by its code, where the show report sends its id, and carries no install id.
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
