/*
 * Tests the promotion client against a local server: what it sends, how it reads good and broken
 * replies, and when it asks again. The managers are singletons that start requests and fill their
 * lists once the replies are in; requests() lets those finish and takes them off the server's
 * record, so each check sees only what was sent since the last one. Game time drives the pauses
 * between retries, while replies travel in real time.
 */
#include "PromotionTest.h"
#include "engine/files/Store.h"
#include "promotion/adverts/NXADView.h"
#include "promotion/client/Locales.h"
#include "promotion/client/NXADManager.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/client/NXYinSiManager.h"
#include "promotion/client/Reports.h"
#include "shell/LocalManager.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;
using namespace std::string_literals;
using Cases = std::vector<std::pair<std::string, std::string>>;

/// A PNG header that claims 60000 × 60000 pixels.
const std::string kAbsurdPicture =
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0\0\0\0\0"s;

class PromotionClient : public PromotionTest {
protected:
    static NXADManager& ads() { return NXADManager::getInstance(); }
    static NXAppManager& games() { return NXAppManager::getInstance(); }
    static NXYinSiManager& policy() { return NXYinSiManager::getInstance(); }
};

TEST_F(PromotionClient, AllElevenRequestsGoOutByteForByte) {
    // The device's country is the US, so the two kinds of locale differ.
    connect({.deviceLanguage = "ja"});
    // The two start-up requests may arrive in either order. The list of games, like the policy
    // below, goes by the device's language and gets ja-JP; the other requests go by its country
    // and get en-US.
    EXPECT_THAT(requests(),
                UnorderedElementsAre("POST /v1/api/appList id=10&country=ja-JP&limit=1000",
                                     "POST /v1/api/checkCode app_code=T1234567&app_bag=org.example.tested"));
    // A fixed id makes the request bodies predictable; otherwise it would hold random digits.
    ads().setMac_Ip("1700000000380");
    ads().onLoadADHttp();
    EXPECT_THAT(requests(),
                ElementsAre("POST /v1/api/advert country=en-US&app_code=T1234567&mac_ip=1700000000380",
                            "GET /poster.png "));

    // The order counts: the first cases need the advert loaded above, whose id 42 and code AD-7
    // appear in the bodies. Text is sent as it stands, so "a&b=c é" is not percent-encoded.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { ads().showNXAD(); },
         "POST /v1/api/advertSuccess country=en-US&app_code=T1234567&mac_ip=1700000000380&advert_id=42"},
        {[] { ads().clickNXAD(); }, "POST /v1/api/click country=en-US&app_code=T1234567&advert_code=AD-7"},
        {[] { ads().setupNXAD(); },
         "POST /v1/api/setup country=en-US&app_code=T1234567&advert_bag=&mac_ip=1700000000380"},
        {[] { ads().onSetUpADHttp("a&b=c é"); },
         "POST /v1/api/setup country=en-US&app_code=T1234567&advert_bag=a&b=c é&mac_ip=1700000000380"},
        {[] { games().onDownAppHttp(3); }, "GET /icon3.png "},
        {[] { games().onClickAppHttp(); }, "POST /v1/api/moreClick country=en-US&app_code=T1234567"},
        {[] { NXRateUsManager::getInstance().onClickRateUsHttp(); },
         "POST /v1/api/commentClick country=en-US&app_code=T1234567"},
        {[] { policy().onLoadYinSiHttp(); }, "POST /v1/api/protocolTranwick country=ja-JP"},
    };
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_THAT(requests(), ElementsAre(expected));
    }
}

TEST_F(PromotionClient, WithoutAnAddressTheStartUpRequestsFailInTheFirstFrame) {
    game();
    // The requests stay pending until a frame runs. The list then counts as loaded although it
    // failed, so whoever waits for it is not left waiting.
    EXPECT_EQ(pendingHttpRequests(), 2);
    game().frame();
    EXPECT_EQ(pendingHttpRequests(), 0);
    EXPECT_TRUE(games().loaded);
}

TEST(PromotionLocales, KeepTheServersOddities) {
    // Codes must match exactly, so lower-case "us" is unknown. Some answers break the usual
    // pattern, such as the underscore in fa_AF, and must stay that way.
    for (const auto& [country, locale] : Cases{{"CN", "zh-CN"},
                                               {"AF", "fa_AF"},
                                               {"MV", "div-MV"},
                                               {"AR", "es-AR"},
                                               {"RU", "RU"},
                                               {"us", "other"},
                                               {"XX", "other"},
                                               {"S", "other"},
                                               {"", "other"}}) {
        EXPECT_EQ(promotion::localeOfCountry(country), locale) << country;
    }
    // Here the fallback is en-US and not "other". A script subtag is skipped, as in zh-Hant-TW,
    // and an unlisted region can fall back on its language, as de-AT does.
    for (const auto& [language, locale] : Cases{{"zh-Hant-TW", "zh-TW"},
                                                {"zh", "zh-CN"},
                                                {"pt-BR", "pt-BR"},
                                                {"pt", "en-US"},
                                                {"ru", "en-US"},
                                                {"RU", "RU"},
                                                {"de-AT", "de-DE"},
                                                {"", "en-US"}}) {
        EXPECT_EQ(promotion::localeOfLanguage(language), locale) << language;
    }
}

TEST_F(PromotionClient, TheInstallIdIsStoredWhenFirstNeededAndRestored) {
    connect({.startTime = 1700000000});
    EXPECT_EQ(store().getString("nxad_mac_ip", "absent"), "absent");
    const std::string id = ads().getMac_Ip();
    // The id is the start time in seconds followed by three digits from 0 to 8.
    EXPECT_THAT(id, MatchesRegex("1700000000[0-8]{3}"));
    EXPECT_EQ(store().getString("nxad_mac_ip", ""), id);

    store().set("nxad_mac_ip", "42"s);
    // Writing to the store is not enough: the manager keeps its own copy until readLocal replaces
    // it.
    LocalManager::getInstance().readLocal();
    EXPECT_EQ(ads().getMac_Ip(), "42");
}

TEST_F(PromotionClient, TheListKeepsOnlyOtherGamesWithANameALinkAndAnIcon) {
    server.answer(PromotionServer::kGames, R"({"data":{"apps":[
        {"app_name":"One","app_url":"u1","app_image":"i1"},
        {"app_name":"Me","app_url":"u2","app_image":"i2","app_bag":"org.example.tested"},
        {"app_name":7,"app_url":"u3","app_image":"i3"},
        null,
        5,
        {"app_url":"u6","app_image":"i6"},
        {"app_name":"Seven","app_url":"","app_image":"i7"},
        {"app_name":"Eight","app_url":"u8","app_image":[]},
        {"app_name":"","app_url":"u9","app_image":"i9","app_bag":3}]}})");
    connect();
    // An id is the entry's place in the reply, counted from 1 and including the rejected ones, so
    // the last entry stays 9. A package name that is not text is read as empty.
    EXPECT_THAT(games().apps, ElementsAre(FieldsAre(1, "One", "u1", "i1", "", nullptr),
                                          FieldsAre(9, "", "u9", "i9", "", nullptr)));
    // Nine entries less two kept leave seven, but the game's own entry is not counted as faulty,
    // hence 6. The exchange empties the noted problems, so this expected one is not found again
    // later.
    EXPECT_THAT(
        std::exchange(game().problems(), {}),
        ElementsAre("the list of games left out 6 of its 9 entries, which lack a name, a link or an icon"));
    games().clickApp(9);
    // Entry 3 was left out, so its click opens an empty link.
    games().clickApp(3);
    EXPECT_THAT(openedLinks(), ElementsAre("u9", ""));
}

TEST_F(PromotionClient, ABadReplyLeavesNothingAndMayBeAskedForAgainAfterAPauseThatGrows) {
    connect();
    // Each round fails once more and doubles the pause: 1, 2, 4, 8, 16 and 32 seconds for the six
    // replies.
    float pause = 1;
    // The first body could be read but comes with status 500, so the status alone has to reject
    // it. The last nests a million arrays, enough to exhaust the stack of a parser that recurses
    // without a limit.
    const std::pair<std::string, int> replies[] = {{R"({"data":{"apps":[{}],"content":"text"}})", 500},
                                                   {"", 200},
                                                   {"<html>", 200},
                                                   {"[1]", 200},
                                                   {R"({"data":[{"apps":[{}]}]})", 200},
                                                   {std::string(1'000'000, '['), 200}};
    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body.substr(0, 50));
        for (const char* path :
             {PromotionServer::kGames, PromotionServer::kAdvert, PromotionServer::kPolicy}) {
            server.answer(path, body, status);
        }
        server.takeRequests();
        games().onLoadAppHttp();
        ads().onLoadADHttp();
        // Reading the policy is also what asks for it, so this line sends the third request.
        EXPECT_EQ(policy().getYinSiInfo(), "");
        EXPECT_THAT(requests(), SizeIs(3));
        EXPECT_TRUE(games().loaded);
        EXPECT_THAT(games().apps, IsEmpty());
        EXPECT_THAT(ads().adverts, IsEmpty());
        EXPECT_EQ(policy().text, "");

        // A tenth of a second short of the pause, a new attempt must send nothing; the tenth
        // waited below completes it for the next round.
        game().wait(pause - 0.1f);
        games().onLoadAppHttp();
        ads().onLoadADHttp();
        EXPECT_EQ(policy().getYinSiInfo(), "");
        EXPECT_THAT(requests(), IsEmpty()) << "within the pause";
        game().wait(0.1f);
        pause *= 2;
    }
}

TEST_F(PromotionClient, IconsComeAFewAtATimeEachOnceAndGoWithTheirList) {
    for (int icon = 1; icon <= 6; ++icon) {
        server.stall(PromotionServer::iconPathOf(icon));
    }
    GameSetup setup;
    // Short enough that the six stalled downloads give up during the test and make room for icons
    // 7 and 8.
    setup.promotion.pictureTimeLimit = std::chrono::seconds(2);
    connect(setup);
    server.takeRequests();
    // Icon 1 is asked for twice but may be fetched only once.
    for (const int id : {1, 1, 2, 3, 4, 5, 6, 7, 8}) {
        games().onDownAppHttp(id);
    }
    std::vector<std::string> stalled;
    // Polls in real time, for about a second at least before giving up, because requests() would
    // wait until the stalled downloads had timed out.
    for (int wait = 0; stalled.size() < 6 && wait < 1000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::ranges::move(server.takeRequests(), std::back_inserter(stalled));
    }
    EXPECT_THAT(stalled, UnorderedElementsAre("GET /icon1.png ", "GET /icon2.png ", "GET /icon3.png ",
                                              "GET /icon4.png ", "GET /icon5.png ", "GET /icon6.png "));
    EXPECT_THAT(requests(), UnorderedElementsAre("GET /icon7.png ", "GET /icon8.png "))
        << "once the stalled ones have run out of time";
    const std::weak_ptr<Texture> icon = games().getApp(7).app_png;
    EXPECT_FALSE(icon.expired());

    games().onDownAppHttp(9);
    games().clearAppList();
    EXPECT_TRUE(icon.expired());
    // The new list uses id 9 again for another picture. The download begun for the old list must
    // not be put into it when it arrives.
    games().apps = {{.app_id = 9, .app_image = "another game's"}};
    PromotionServer::finishRequests();
    EXPECT_EQ(games().getApp(9).app_png, nullptr);
}

TEST_F(PromotionClient, AnAdvertWhosePictureIsUnsoundIsDroppedAndAskedForAgain) {
    connect();
    ads().showNXAD();
    EXPECT_EQ(countRequests(PromotionServer::kAdvert), 0) << "showing does not start the flow";
    server.answer(PromotionServer::kPoster, "no picture");
    ads().onLoadADHttp();
    EXPECT_EQ(countRequests(PromotionServer::kPoster), 1);
    EXPECT_THAT(ads().adverts, IsEmpty());

    server.answer(PromotionServer::kPoster, kAbsurdPicture);
    // The failure above started a pause of one second, so this call may not fetch the poster yet.
    ads().showNXAD();
    EXPECT_EQ(countRequests(PromotionServer::kPoster), 0) << "within a second of the failure";
    game().wait(1);
    ads().showNXAD();
    EXPECT_EQ(countRequests(PromotionServer::kPoster), 1);
    EXPECT_THAT(ads().adverts, IsEmpty());

    // The id is text instead of a number and there is no picture address. The advert is kept with
    // id 0, but without a picture it is never shown.
    server.answer(PromotionServer::kAdvert, R"({"data":{"advert_id":"42"}})");
    ads().showNXAD();
    EXPECT_THAT(requests(), SizeIs(1));
    ads().showNXAD();
    EXPECT_THAT(ads().adverts, ElementsAre(Field(&NXAD_TYPE::advert_id, 0)));
    EXPECT_EQ(Game::find<NXADView>(), nullptr);
}

TEST_F(PromotionClient, WithoutAnAdvertNothingIsReadAndClosingStillAsksForTheNext) {
    connect();
    server.takeRequests();
    // With the list empty, none of these calls may touch a first entry, send a request or open a
    // link.
    ads().clickNXAD();
    ads().onDownADHttp();
    ads().onShowADHttp();
    ads().onClickADHttp();
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_THAT(openedLinks(), IsEmpty());
    ads().closeNXAD();
    EXPECT_EQ(countRequests(PromotionServer::kAdvert), 1);

    ads().onDownADHttp();
    // The download is still under way when its advert disappears, so the reply has to cope with an
    // empty list.
    ads().adverts.clear();
    EXPECT_EQ(countRequests(PromotionServer::kPoster), 1);
    EXPECT_THAT(ads().adverts, IsEmpty());
}

TEST_F(PromotionClient, ThePolicyIsFetchedOnce) {
    connect();
    EXPECT_EQ(policy().getYinSiInfo(), "");
    // The first request is still pending here, so asking again must not send another. The text is
    // there only after countRequests has let the reply arrive.
    EXPECT_EQ(policy().getYinSiInfo(), "");
    EXPECT_EQ(countRequests(PromotionServer::kPolicy), 1);
    EXPECT_EQ(policy().getYinSiInfo(), "Privacy\nThis is a test.\n");
    EXPECT_THAT(requests(), IsEmpty());
}

TEST(PolicyText, LosesItsMarksAndKeepsItsLines) {
    // Erasing these one by one would take hours.
    constexpr size_t kMany = 2'000'000;
    std::string manyMarks;
    for (size_t count = 0; count < kMany; ++count) {
        manyMarks += "<>&;";
    }
    // Tags go first and entities after them: "a<<b>>c&d<;>e;f" loses "<<b>" and "<;>", which
    // leaves "a>c&de;f", and "&de;" then becomes a space. A mark that is never closed stays as it
    // is. The text ends with a line break, added only where a tag has not already left one.
    for (const auto& [html, text] :
         Cases{{"<p>First</p><p>Second&nbsp;line<br/>Third</p>", "First\nSecond line\nThird\n"},
               {"", "\n"},
               {"a</p></p>b<br/>", "a\n\nb\n"},
               {"1 > 0 & 0 < 1", "1 > 0 & 0 < 1\n"},
               {"a<<b>>c&d<;>e;f", "a>c f\n"},
               {manyMarks, std::string(kMany, ' ') + '\n'}}) {
        NXYinSiManager::getInstance().decodeNeiRong(html);
        // Compared with == inside EXPECT_TRUE, so that a mismatch does not print millions of
        // characters.
        EXPECT_TRUE(NXYinSiManager::getInstance().text == text) << html.substr(0, 50);
    }
}

}  // namespace
}  // namespace boutique
