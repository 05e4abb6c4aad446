/*
 * Sends two one-off reports with the identity that `NXADManager` holds; their answers are ignored.
 */
#include "promotion/client/Reports.h"

#include "promotion/client/NXADManager.h"

namespace boutique {

using namespace engine;

void NXCheckManager::onCheckHttp() {
    const NXADManager& identity = NXADManager::getInstance();
    promotion::post("http_Check", "/v1/api/checkCode",
                    {{"app_code", identity.appCode}, {"app_bag", identity.packageName}},
                    onResponseCallback_Check);
}

void NXRateUsManager::onClickRateUsHttp() {
    // Not const, unlike in `onCheckHttp`, because `getCountry` fills in the stored locale when it
    // is first asked.
    NXADManager& identity = NXADManager::getInstance();
    promotion::post("http_ClickRateUs", "/v1/api/commentClick",
                    {{"country", identity.getCountry()}, {"app_code", identity.appCode}},
                    onResponseCallback_Click);
}

}  // namespace boutique
