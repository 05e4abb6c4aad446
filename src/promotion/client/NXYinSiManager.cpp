/*
 * Keeps the policy text and fetches it on demand: a view polls `getYinSiInfo`, which starts a
 * request while there is no text, and the answer is decoded into `text`.
 */
#include "promotion/client/NXYinSiManager.h"

#include "promotion/client/NXAppManager.h"
#include "promotion/client/Replies.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kPolicyPath = "/v1/api/protocolTranwick";

}  // namespace

std::string NXYinSiManager::getYinSiInfo() {
    if (idle && text.empty()) onLoadYinSiHttp();
    return idle ? text : "";
}

void NXYinSiManager::onLoadYinSiHttp() {
    // Tested before `idle` is cleared, as only an answer sets it again.
    if (!promotion::mayAsk(promotion::addressOf(kPolicyPath))) return;
    idle = false;
    promotion::post("http_loadYinSi", kPolicyPath, {{"country", NXAppManager::getInstance().getCountry()}},
                    std::bind_front(&NXYinSiManager::onResponseCallback_Load, this));
}

void NXYinSiManager::onResponseCallback_Load(const HttpResponse& response) {
    idle = true;
    const auto content = response.isOk() ? promotion::readPrivacyPolicy(response.body) : std::nullopt;
    promotion::noteAnswer(promotion::addressOf(kPolicyPath), content.has_value());
    // A failed answer leaves the text as it was. Even empty content becomes "\n", which ends the
    // asking.
    if (content) decodeNeiRong(*content);
}

}  // namespace boutique
