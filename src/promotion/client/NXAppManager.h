#pragma once

#include <map>
#include <set>

#include "promotion/client/Protocol.h"

namespace boutique {

/// One of the maker's other games.
struct NXAPP_TYPE {
    int app_id = 0;  ///< its place in the server's list, from 1
    std::string app_name;
    std::string app_url;         ///< the link that a tap opens
    std::string app_image;       ///< the icon's address
    std::string app_bag;         ///< its package id
    engine::TexturePtr app_png;  ///< null until it is downloaded
};

/// The list of the maker's other games. Views poll it, and ask for what is missing.
class NXAppManager : public engine::Singleton<NXAppManager> {
public:
    std::vector<NXAPP_TYPE> apps;
    /// No request for the list is under way.
    bool loaded = true;
    /// What `getCountry` answers; empty until it is first asked, or the player chooses a language.
    std::string locale;

    /// The locale of the player's language, which lists and texts are asked for in.
    [[nodiscard]] const std::string& getCountry();

    /// An empty record for an unknown id.
    [[nodiscard]] NXAPP_TYPE getApp(int id) const;
    /// Opens the game's link.
    void clickApp(int id) const;
    void clearAppList();

    void onLoadAppHttp();
    /// Downloads the game's icon, unless it is on its way, a few others are, or it waits out a pause after a
    /// failure: the view asks again later.
    void onDownAppHttp(int id);
    /// Reports that the more-games page was opened.
    void onClickAppHttp();

private:
    void onResponseCallback_Load(const engine::HttpResponse& response);
    void onResponseCallback_Down(const std::string& address, const engine::HttpResponse& response);
    static void onResponseCallback_Click(const engine::HttpResponse&) {}

    struct Wish {
        int id = 0;
        engine::Duration askedAt{};
    };

    void startDownloads();

    /// The icons on their way. A few come side by side, so that one whose host stalls holds up no other.
    std::set<std::string> downloading;
    /// The icons that slots have asked for lately, by address.
    std::map<std::string, Wish> wanted;
    /// How often each icon has been downloaded in vain, or is being downloaded.
    std::map<std::string, int> tries;
};

}  // namespace boutique
