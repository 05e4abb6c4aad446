/*
 * Tests the adverts on the stage: the picture card, the video that precedes it, and the strip of
 * games. A local promotion server supplies the content, and the tests tap through the views and
 * look at the opened links, the banner, and the requests that follow. Both kinds of card share one
 * check, which expects an advert to be loaded and nothing asked for since.
 */
#include "PromotionTest.h"
#include "promotion/SDKManager.h"
#include "promotion/adverts/NXADAppView.h"
#include "promotion/adverts/NXADView.h"
#include "promotion/client/NXADManager.h"
#include "shell/ButtonLayer.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;

class HouseAdverts : public PromotionTest {
protected:
    // The last call takes the requests made so far off the record, so that a later count sees only
    // what closing the advert asks for.
    void loadAdvert() {
        connect();
        jumpTo(SCENE_HOME);
        NXADManager::getInstance().onLoadADHttp();
        requests();
    }

    /// The card opens the advert and stays; the close button ends it.
    void expectCardWorks(const Node& card, const Node& closeButton) {
        // A weak pointer does not keep the picture alive, so its expiry at the end proves that
        // nothing else holds on to it.
        const std::weak_ptr<Texture> picture = NXADManager::getInstance().adverts.at(0).advert_png;
        game().tap(card);
        EXPECT_THAT(openedLinks(), ElementsAre("org.example.advertised"));
        EXPECT_FALSE(SDKManager::getInstance().getBannerVisible());
        game().tap(closeButton);
        // The second tap lands while the card may still be leaving. It must not close twice, which
        // would show as a second request for an advert.
        game().tap(closeButton);
        game().wait(0.4f);
        EXPECT_EQ(Game::find<AdvertPopup>(), nullptr);
        EXPECT_TRUE(SDKManager::getInstance().getBannerVisible());
        EXPECT_EQ(countRequests(PromotionServer::kAdvert), 1);
        EXPECT_TRUE(picture.expired());
    }
};

TEST_F(HouseAdverts, ThePictureFillsItsPlaceholderAndTheAdvertStaysTopmost) {
    loadAdvert();
    // Measured in a layout loaded afresh, so the expected place and size do not depend on the view
    // under test.
    const Rect placeholder =
        promotion::loadLayout("nxad_chaye.csb", ALIGN_NONE, SCALE_NONE)->child("chaye/icon").box();
    NXADManager::getInstance().showNXAD();
    // The exit dialog comes later, but lies beneath.
    game().pressBackKey();
    game().wait(0.4f);
    const Node& ui = Game::get<NXADView>().ui();
    const Sprite& picture = ui.child("chaye").firstChild<Sprite>();
    EXPECT_TRUE(picture.texture() == NXADManager::getInstance().adverts.at(0).advert_png);
    EXPECT_EQ(picture.box().origin, placeholder.origin);
    EXPECT_EQ(picture.box().size, placeholder.size);
    expectCardWorks(ui.child("chaye"), ui.child("close"));
}

TEST_F(HouseAdverts, TheVideoPlaysToItsEndBeforeTheCardComes) {
    // The offer has to change before the advert is loaded, or the client would get the one without
    // a video.
    server.offerAdvert(true);
    loadAdvert();
    const Node& view = stage().scene().emplace<NXADVideoView>();
    game().wait(0.8f);
    EXPECT_THAT(requests(), Contains("GET /clip.mp4?v=1 "));
    EXPECT_FALSE(view.child("ad").isVisible());
    // A tap in the middle of the clip must do nothing: the shared check below expects exactly one
    // opened link, the one from the card.
    game().tap(windowSize().center());
    game().wait(1.2f);
    EXPECT_EQ(view.find("video"), nullptr);
    EXPECT_EQ(view.child("ad").position(), windowSize().center());
    expectCardWorks(view.child("ad"), view.child("ad/close"));
}

// No advert was ever loaded, so the card has nothing to read when tapped.
TEST_F(HouseAdverts, WithoutAnAdvertTheCardOpensNothingButCloses) {
    game();
    const Node& ui = stage().scene().emplace<NXADView>().ui();
    game().wait(0.4f);
    game().tap(ui.child("chaye"));
    game().tap(ui.child("close"));
    game().wait(0.4f);
    EXPECT_THAT(openedLinks(), IsEmpty());
    EXPECT_EQ(Game::find<NXADView>(), nullptr);
}

TEST_F(HouseAdverts, TheStripRisesTakesOnlyItsSlotsTouchesAndSinks) {
    connect();
    jumpTo(SCENE_DATING);
    NXADAppView& view = stage().scene().emplace<NXADAppView>();
    const Node& strip = view.ui().child("app");
    view.addComeAction();
    // The top edge lies at the bottom of the window, with one unit of tolerance, so the strip
    // starts out of sight.
    EXPECT_LE(strip.worldBox().top(), 1);
    game().wait(0.4f);
    game().tap(strip.firstChild());
    EXPECT_THAT(openedLinks(), ElementsAre(PromotionServer::linkOf(strip.firstChild().tag())));
    game().tap(*ButtonLayer::getInstance().setOnItem);
    // The one click comes from the bar's button next to the slots. The strip would swallow it if
    // it took touches over its whole width.
    EXPECT_EQ(audio().count("click_btn.mp3"), 1);

    view.addExitAction();
    game().wait(0.4f);
    EXPECT_LE(strip.worldBox().top(), 1);
    // Sinking only moves the strip; the view stays and is not removed.
    EXPECT_TRUE(view.isOnStage());
}

}  // namespace
}  // namespace boutique
