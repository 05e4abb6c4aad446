#pragma once

#include <memory>
#include <string>
#include <vector>

namespace boutique {

/// A real HTTP server on the loopback address that plays the promotion server. It starts with nine games, a
/// picture advert and a privacy policy, all made up here. Put `url()` into the game's promotion settings.
class PromotionServer {
public:
    static constexpr const char* kGames = "/v1/api/appList";
    static constexpr const char* kAdvert = "/v1/api/advert";
    static constexpr const char* kPolicy = "/v1/api/protocolTranwick";
    static constexpr const char* kPoster = "/poster.png";

    PromotionServer();
    ~PromotionServer();

    [[nodiscard]] std::string url(const std::string& path = "") const;

    /// Sets the answer to any request for `path`. A path without one gets 404.
    void answer(const std::string& path, std::string body, int status = 200);
    /// Lists the games 1 to `count`, each with an icon of its own.
    void listGames(int count, bool inChinese = false);
    [[nodiscard]] static std::string linkOf(int game);
    [[nodiscard]] static std::string iconPathOf(int game);
    /// A PNG file of a flower, `side` pixels square, whose colour and petals follow from `number`.
    [[nodiscard]] static std::string flowerPicture(int number, int side);
    /// Requests for `path` get no answer for as long as the server runs.
    void stall(const std::string& path);
    /// Advert 42, code "AD-7", which opens "org.example.advertised". Its video lasts one second.
    void offerAdvert(bool withVideo);
    /// `html` must need no escaping in JSON.
    void offerPolicy(const std::string& html);

    /// What has arrived since the last call, each as "METHOD path body".
    std::vector<std::string> takeRequests();

    /// Waits in real time, while the game's time stands still, until every request has been answered and
    /// every picture that came made ready. Called after each frame, it makes a run independent of the
    /// machine's speed.
    static void finishRequests();

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace boutique
