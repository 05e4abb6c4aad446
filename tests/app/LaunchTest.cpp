/*
 * Follows the launch from the logo to the home scene, and the covers shown between scenes, on a
 * clock that moves only as the tests wait. The tests play the host's part: they call the advert
 * reports of SDKManager by hand and then count the requests that reached the host. A test that
 * needs another start time or banner calls launch with its own setup before it does anything else.
 */
#include "engine/widgets/LoadingBar.h"
#include "promotion/SDKManager.h"
#include "shell/Layers.h"
#include "shell/LoadingView.h"
#include "shell/LogoView.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using LaunchTest = GameTest;

SDKManager& sdk() {
    return SDKManager::getInstance();
}

TEST_F(LaunchTest, WithoutWordFromTheHostTheLogoCountsForSevenSecondsAndLeavesAfterEight) {
    // Half of the seven seconds, so the bar stands at 50.
    game().wait(3.5f);
    const LoadingBar& bar = Game::get<LoadingBar>();
    EXPECT_EQ(bar.percent(), 50);
    EXPECT_EQ(bar.parent()->child<Label>("jindu").text(), "50%");

    game().wait(3.5f);
    EXPECT_EQ(bar.percent(), 100);
    // The count is over but the logo is still up, which is the last second in which an advert
    // could wrongly open.
    sdk().onOpenSuccess();
    EXPECT_EQ(host().count("showOpen"), 0) << "an advert that comes too late";

    // The checks at 7.95 and 8.05 seconds enclose the eighth second, with room for the length of a
    // frame.
    game().wait(0.95f);
    EXPECT_EQ(Game::scene(), SCENE_LOGO);
    game().wait(0.1f);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
    EXPECT_EQ(host().count("showBanner"), 1);
}

TEST_F(LaunchTest, AFailedOpeningAdvertEndsTheLogoASecondLater) {
    game().wait(3);
    sdk().onOpenFail();
    // A repeated report must not start a second departure. The banner count after ten more seconds
    // would show one.
    sdk().onOpenFail();
    game().wait(1.05f);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
    game().wait(10);
    EXPECT_EQ(host().count("showBanner"), 1);
}

TEST_F(LaunchTest, AnOpeningAdvertHoldsTheLogoUntilItIsClosed) {
    game().wait(1);
    sdk().onOpenSuccess();
    EXPECT_EQ(host().count("showOpen"), 1);
    // Far more than the eight seconds of a launch without an advert, so the count must have been
    // stopped.
    game().wait(60);
    EXPECT_EQ(Game::scene(), SCENE_LOGO);

    sdk().onOpenEnd();
    game().waitForScene(SCENE_HOME);
    sdk().onOpenEnd();
    game().wait(2);
    EXPECT_FALSE(Game::isLoading()) << "reports outside the logo scene are ignored";
}

TEST_F(LaunchTest, OnlyALongAbsenceOutsideTheLogoAsksForAnAdvert) {
    launch({.startTime = (std::time_t{1} << 31) - 600});  // the absences straddle the end of 32-bit time
    // Long enough to ask for an advert, but it falls within the logo, so the count below is still
    // 0.
    game().spendInBackground(500);
    game().waitForScene(SCENE_HOME);
    // About 90 seconds are left before the 32-bit limit, so this absence crosses it. The pair of
    // 119 and 120 seconds fixes the threshold: 120 is the first length that asks.
    game().spendInBackground(119);
    EXPECT_EQ(host().count("showOpenBack"), 0);
    game().spendInBackground(120);
    EXPECT_EQ(host().count("showOpenBack"), 1);
}

TEST_F(LaunchTest, ABannerLiftsTheSceneOnlyWhileItIsBothLoadedAndWanted) {
    launch({.banner = 50});
    const auto expectLift = [](float height) {
        EXPECT_EQ(MainLayer::getInstance().position().y, height);
        EXPECT_EQ(UiLayer::getInstance().position().y, height);
        EXPECT_EQ(stage().scene().child("banner_bg").isVisible(), height > 0);
    };
    expectLift(0);
    game().waitForScene(SCENE_HOME);
    expectLift(65);
    EXPECT_EQ(Game::snapshot().at(3, 1209), (Color{0, 0, 0, 255}));
    // The banner is still loaded here and only no longer wanted, which is enough to lower the
    // scene.
    sdk().hideBanner();
    expectLift(0);
}

TEST_F(LaunchTest, TheBannerHeightIsTheLeadingNumberOfTheHostsAnswerPlusFifteen) {
    // Reading skips spaces and a plus sign and stops at the first character that is no digit, so "
    // +50.9dp" gives 50 + 15 = 65. Text without a number counts as 0. Adding 15 to the largest int
    // would overflow, so the sum stays at INT_MAX.
    const std::pair<const char*, int> cases[] = {{"50", 65},
                                                 {"  +50.9dp", 65},
                                                 {"-5", 10},
                                                 {"", 15},
                                                 {"tall", 15},
                                                 {"2147483647", INT_MAX},
                                                 {"99999999999999999999999", INT_MAX}};
    for (const auto& [answer, height] : cases) {
        host().answers["getBannerHeight"] = answer;
        EXPECT_EQ(sdk().getBannerHeight(), height) << answer;
    }
    // A host that lacks the method counts like one with an empty answer.
    host().missing = {"getBannerHeight"};
    EXPECT_EQ(sdk().getBannerHeight(), 15);
}

using LoadingTest = GameTest;

TEST_F(LoadingTest, ThePlainCoverFadesInAndTheOneBeforeTheHallFillsItsBarAsTheHallIsBuilt) {
    jumpTo(SCENE_HOME);
    ScreenManager::getInstance().changeScene(SCENE_XIFA, true);
    const Sprite& picture = *Game::find<Sprite>(Game::get<LoadingView>());
    // The fade takes half a second, so halfway the opacity is near 255 / 2.
    game().wait(0.25f);
    EXPECT_NEAR(picture.opacity(), 128, 2);
    game().wait(0.25f);
    EXPECT_EQ(picture.opacity(), 255);

    ScreenManager::getInstance().changeScene(SCENE_DATING, true);
    const LoadingBar& bar = *Game::find<LoadingBar>(EffectLayer::getInstance().child("native_loading"));
    game().wait(2);
    EXPECT_EQ(bar.percent(), 50);
    EXPECT_EQ(bar.parent()->child<Label>("jindu").text(), "50%");
    // At 3.99 of four seconds the bar is at 99.75 and shows 99. The hall must not exist before the
    // bar is full.
    game().wait(1.99f);
    EXPECT_EQ(bar.percent(), 99);
    EXPECT_EQ(MainLayer::getInstance().getUINode(), nullptr);
    game().wait(0.01f);
    EXPECT_EQ(bar.percent(), 100);
    EXPECT_NE(MainLayer::getInstance().getUINode(), nullptr);
}

}  // namespace
}  // namespace boutique
