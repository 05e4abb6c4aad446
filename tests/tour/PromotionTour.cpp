/*
 * Photographs the title, the hall, the exit dialog, the adverts and the privacy page in four
 * rounds: English and Chinese with the test server's address, then both without it. Language, game
 * list and policy are set before a round begins. The frame hook completes pending requests, so the
 * waits before pictures also give replies time to arrive. Popups are cleared between steps, as
 * they would otherwise cover the next picture.
 */
#include "framework/views/StepView.h"
#include "promotion/SDKManager.h"
#include "promotion/adverts/NXADAppView.h"
#include "promotion/adverts/NXADView.h"
#include "promotion/client/NXADManager.h"
#include "promotion/games/NXAppTuiChuView.h"
#include "promotion/privacy/NXYinSiView.h"
#include "promotion/privacy/YinSiZhengCeView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "support/PromotionServer.h"
#include "tour/Tours.h"

namespace boutique {

using namespace engine;

namespace {

/// Far longer than any picture can be high.
std::string longPolicy(bool inChinese) {
    const std::string clause =
        inChinese
            ? "这是一段用于测试的文字。它足够长，需要换行好几次，这样就能看出页面上的每一行是否清楚、整齐，是"
              "否容易阅读。"
            : "This clause is made up for a test.&nbsp;It is long enough to wrap a few times, which shows "
              "whether the lines of the page are <b>clear</b>, even and easy to read, right to the end.";
    // The numbers show where in the page a picture was taken, and the closing line proves that the
    // last picture reached the end.
    std::string html;
    for (int number = 1; number <= 250; ++number) {
        html += "<p>" + std::to_string(number) + ". " + clause + "</p><p></p>";
    }
    return html + (inChinese ? "<p>完</p>" : "<p>The end.</p>");
}

/// One round through the views, in one language, with or without a server.
class PromotionTour {
public:
    PromotionTour(Game& game, Album& album, std::string suffix)
        : game_(game), album_(album), suffix_(std::move(suffix)) {}

    void showTitle() {
        ScreenManager::getInstance().changeScene(SCENE_HOME, true);
        game_.waitForScene(SCENE_HOME);
        shootAfter(2, "title");
    }

    void showHall() {
        ScreenManager::getInstance().changeScene(SCENE_DATING, false);
        shootAfter(4, "hall");
        Game::get<StepView>().changeStep(STEP_DATING_DUIHUA_FENGGE);
        game_.tap(*ButtonLayer::getInstance().setOnItem);
        shootAfter(1.5f, "hall-wish-and-fan");
        game_.tap(*ButtonLayer::getInstance().setOffItem);
        game_.wait(0.5f);
        // The button is put straight on the scene for one picture, and taken off again so that it
        // does not appear in later ones.
        Node& landscapeButton = stage().scene().emplace<YinSiZhengCeHengPingView>();
        shootAfter(0, "landscape-privacy-button");
        landscapeButton.removeFromParent();
    }

    void showExitDialogAndMoreGames() {
        game_.pressBackKey();
        shootAfter(1, "exit-dialog");
        // The dialog's own button leads on to the list of games, so the dialog must be open at
        // this point.
        game_.tap(Game::get<NXAppTuiChuView>().ui().child("tuichu/gengguo"));
        shootAfter(0.5f, "more-games-opening");
        game_.wait(3);
        flingUp();
        shootAfter(1, "more-games-scrolled");
        closePopups();
    }

    void showAdverts() {
        NXADManager::getInstance().onLoadADHttp();
        // No frame passes between the request and the new view, so the frame hook cannot help
        // here; the request has to be completed by hand.
        PromotionServer::finishRequests();
        stage().scene().emplace<NXADView>();
        shootAfter(1, "advert");
        closePopups();

        stage().scene().emplace<NXADVideoView>();
        shootAfter(0.7f, "video-advert");
        shootAfter(2, "video-advert-card");
        closePopups();

        NXADAppView& strip = UiLayer::getInstance().emplace<NXADAppView>();
        strip.addComeAction();
        shootAfter(1, "games-strip");
        // The strip sits on the UI layer, where closePopups does not look.
        strip.removeFromParent();
    }

    void showPrivacyPage() {
        stage().scene().emplace<NXYinSiView>();
        shootAfter(1.5f, "privacy");
        // A round may have no scrolling page, and then there is no end to photograph.
        if (const auto* scroll = Game::find<PageScroll>()) {
            // Each check flings once more and then compares, so the loop ends when the offset has
            // come to rest exactly at its maximum.
            game_.waitUntil("the policy's end", [&] {
                flingUp();
                return scroll->offset() == scroll->maxOffset();
            });
            shootAfter(0, "privacy-end");
        }
        closePopups();
    }

private:
    void shootAfter(float seconds, const std::string& name) {
        game_.wait(seconds);
        // In the Chinese round without a server, "title" becomes "promotion-title-empty-zh". The
        // suffix keeps the four rounds apart.
        album_.add("promotion-" + name + suffix_);
    }

    // The finger rises from a tenth to eight tenths of the window's height, which pushes the page
    // up.
    void flingUp() { game_.drag(windowSize().at({0.5f, 0.1f}), windowSize().at({0.5f, 0.8f}), 4); }

    static void closePopups() {
        for (Node& each : stage().scene().children()) {
            // Goes by type, so the scene's other children stay.
            if (dynamic_cast<SUIADView*>(&each)) each.removeFromParent();
        }
    }

    Game& game_;
    Album& album_;
    std::string suffix_;
};

}  // namespace

void tourPromotion(Game& game, Album& album) {
    PromotionServer server;
    server.offerAdvert(true);
    SDKManager::getInstance().showBanner();
    // Set before the first round, so that requests made during any wait are completed.
    game.onFrame = PromotionServer::finishRequests;
    for (const bool hasServer : {true, false}) {
        // The server keeps running in the last two rounds; only its address is withheld from the
        // game.
        promotion::settings().baseUrl = hasServer ? server.url() : "";
        for (const bool inChinese : {false, true}) {
            server.listGames(26, inChinese);
            server.offerPolicy(longPolicy(inChinese));
            // As the language chooser does, so that the next scene change drops what was fetched before.
            LanguageManager::getInstance().setCurrentLanguage(inChinese ? LANGUAGE_ZHONGWEN
                                                                        : LANGUAGE_YINGYU);
            LanguageManager::getInstance().setIsXiuGai(true);

            PromotionTour tour(game, album,
                               std::string(hasServer ? "" : "-empty") + (inChinese ? "-zh" : "-en"));
            tour.showTitle();
            tour.showHall();
            tour.showExitDialogAndMoreGames();
            tour.showAdverts();
            tour.showPrivacyPage();
        }
    }
}

}  // namespace boutique
