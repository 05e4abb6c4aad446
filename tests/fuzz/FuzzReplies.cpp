// Hands the same bytes to the reader of every reply, and lays out the texts that a view would show.

#include "engine/graphics/TextLayout.h"
#include "promotion/client/NXYinSiManager.h"
#include "promotion/client/Replies.h"

using namespace boutique;
using namespace engine;

namespace {

void show(std::string_view text, const TextStyle& style) {
    std::ignore = TextLayout(text, style, 200).render(0, 32, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::string_view body(data, size);
    std::ignore = Image::decode(body);
    std::ignore = promotion::readAdvert(body);
    if (const auto apps = promotion::readApps(body); !apps.empty()) show(apps[0].app_name, {.mostLines = 2});
    if (const auto policy = promotion::readPrivacyPolicy(body)) {
        NXYinSiManager& privacy = NXYinSiManager::getInstance();
        privacy.decodeNeiRong(*policy);
        if (!privacy.text.ends_with('\n')) std::abort();
        show(privacy.text, {.centered = false});
    }
    return 0;
}
