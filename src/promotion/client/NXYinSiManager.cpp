#include "promotion/client/NXYinSiManager.h"

#include "promotion/client/NXAppManager.h"
#include "promotion/client/Replies.h"

namespace boutique {

std::string NXYinSiManager::getYinSiInfo() {
    if (idle && text.empty()) onLoadYinSiHttp();
    return idle ? text : "";
}

void NXYinSiManager::onLoadYinSiHttp() {
    idle = false;
    promotion::post("http_loadYinSi", "/v1/api/protocolTranwick",
                    {{"country", NXAppManager::getInstance().getCountry()}},
                    std::bind_front(&NXYinSiManager::onResponseCallback_Load, this));
}

void NXYinSiManager::onResponseCallback_Load(const HttpResponse& response) {
    idle = true;
    if (!response.isOk()) return;
    if (const auto content = promotion::readPrivacyPolicy(response.body)) decodeNeiRong(*content);
}

}  // namespace boutique
