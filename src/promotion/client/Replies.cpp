/*
 * Turns the JSON replies into the records that the managers keep. Each reader looks under `data`;
 * the advert and policy readers give nullopt when that is no object, which the managers note as a
 * failed answer. The list reader gives an empty list instead.
 */
#include "promotion/client/Replies.h"

#include "engine/core/Report.h"
#include "engine/files/Json.h"

namespace boutique::promotion {

using namespace engine;

std::optional<NXAD_TYPE> readAdvert(std::string_view body) {
    const JsonDocument reply(body);
    const Json data = reply.root()["data"];
    if (!data.isObject()) return std::nullopt;
    NXAD_TYPE advert{.advert_id = data["advert_id"].integer(),
                     .advert_code = data["advert_code"].text(),
                     .advert_name = data["advert_name"].text(),
                     .advert_bag = data["advert_bag"].text(),
                     .advert_image = data["portrait_image"].text(),
                     .ios_id = data["ios_id"].text()};
    // The portrait field may hold a video's address. It then moves to `advert_video`, and the
    // still picture comes from a field of its own.
    if (advert.advert_image.find(".mp4") != std::string::npos) {
        advert.advert_video = advert.advert_image;
        advert.advert_image = data["shu_mp4_image"].text();
    }
    return advert;
}

std::vector<NXAPP_TYPE> readApps(std::string_view body) {
    const JsonDocument reply(body);
    std::vector<NXAPP_TYPE> apps;
    int id = 0;
    int leftOut = 0;
    for (const Json entry : reply.root()["data"]["apps"]) {
        // Counted before the checks, so that an id stays the entry's place in the server's list:
        // if the second of three is left out, the ids are 1 and 3.
        ++id;
        // Anything else would be a tile that spins for ever and opens nothing.
        const Json name = entry["app_name"];
        const Json link = entry["app_url"];
        const Json icon = entry["app_image"];
        if (!name.isText() || !link.isText() || !icon.isText() || link.text().empty() ||
            icon.text().empty()) {
            ++leftOut;
            continue;
        }
        apps.push_back({id, name.text(), link.text(), icon.text(), entry["app_bag"].text()});
    }
    if (leftOut > 0) {
        report("the list of games left out " + std::to_string(leftOut) + " of its " + std::to_string(id) +
               " entries, which lack a name, a link or an icon");
    }
    return apps;
}

std::optional<std::string> readPrivacyPolicy(std::string_view body) {
    const JsonDocument reply(body);
    const Json data = reply.root()["data"];
    // The content itself is not checked, so an empty one still counts as an answer.
    if (!data.isObject()) return std::nullopt;
    return data["content"].text();
}

}  // namespace boutique::promotion
