#pragma once

#include "promotion/client/Protocol.h"

namespace boutique {

/// One of the maker's own adverts.
struct NXAD_TYPE {
    int advert_id = 0;
    std::string advert_code;  ///< goes back with a click report
    std::string advert_name;
    std::string advert_bag;    ///< the link or package id that a tap opens
    std::string advert_image;  ///< the still picture's address
    std::string advert_video;  ///< the video's address, or empty
    std::string ios_id;
    engine::TexturePtr advert_png;  ///< null until it is downloaded
};

/// Fetches, shows and reports the maker's own adverts, and knows who this installation is.
class NXADManager : public engine::Singleton<NXADManager> {
public:
    /// The current advert: one at most.
    std::vector<NXAD_TYPE> adverts;
    const std::string appCode = promotion::settings().appCode;
    const std::string packageName = promotion::settings().packageId;

    /// The locale of the device's country, which reports carry.
    [[nodiscard]] const std::string& getCountry();
    /// The install id. It is made up and stored when it is first needed.
    [[nodiscard]] const std::string& getMac_Ip();
    void setMac_Ip(std::string id) { mac_ip = std::move(id); }

    /// Shows the advert if it is ready, and otherwise fetches what it lacks.
    void showNXAD();
    void clickNXAD();
    /// Drops the advert, and asks for the next.
    void closeNXAD();
    void setupNXAD() { onSetUpADHttp(""); }

    void onLoadADHttp();
    // These three do nothing without an advert.
    void onDownADHttp();
    void onShowADHttp();
    void onClickADHttp();
    /// Reports that a package was installed.
    void onSetUpADHttp(const std::string& bag);

private:
    void onResponseCallback_Load(const engine::HttpResponse& response);
    void onResponseCallback_Down(const std::string& address, const engine::HttpResponse& response);
    /// Nothing follows from the answer to a report.
    static void onResponseCallback(const engine::HttpResponse&) {}

    std::string country;
    std::string mac_ip;
    /// The last request for an advert has been answered.
    bool loaded = false;
    /// The last request for a picture has been answered.
    bool downloadIdle = false;
};

}  // namespace boutique
