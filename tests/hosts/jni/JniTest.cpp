/*
 * Runs the game inside a real JVM and checks the traffic in both directions. Java loads the
 * library and launches the game; the tests then move time and fingers themselves, send host
 * callbacks in through report, and read what reached Java from the static texts that get and set
 * exchange. The log text holds the names of the ADView methods called so far, which is how the
 * tests see an outgoing call. The library must be loaded before a callback can be reported, and
 * the game launched before the stage is used.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <sstream>

#include "app/BoutiqueApplication.h"
#include "engine/files/Folders.h"
#include "engine/platform/Platform.h"
#include "hosts/jni/JavaApp.h"
#include "promotion/AdView.h"
#include "promotion/SDKManager.h"
#include "promotion/games/NXAppTuiChuView.h"
#include "promotion/locks/RewardVideoViews.h"
#include "promotion/privacy/YinSiZhengCeView.h"
#include "promotion/review/RateUsView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "shell/PrintScreenView.h"
#include "support/TemporaryFolder.h"
#include "support/robot/Lists.h"
#include "support/robot/Robot.h"

namespace boutique {

using namespace engine;

namespace {

using testing::Contains;
using testing::Not;

/// Java loads the library and launches the game; the test then holds the clock and the fingers.
class JniTest : public testing::Test {
protected:
    // The name picks the Java app: "full" answers the game's calls, "bare" has none of the
    // methods. Call it once per test, since a process can have one JVM.
    void launch(const std::string& app = "full") {
        java.emplace(app);
        java->launch(assetFolderOfExecutable());
    }

    /// The methods of ADView that Java has seen called.
    std::set<std::string> called() {
        // Narrowing each UTF-16 unit to a char keeps the words whole only because method names are
        // plain ASCII. The set drops order and repeats, so a test can ask whether a method was
        // called, but not when or how often.
        const std::u16string log = java->get("log");
        std::istringstream words(std::string(log.begin(), log.end()));
        return {std::istream_iterator<std::string>(words), {}};
    }

    void jumpTo(CURRENTSCENE scene) {
        ScreenManager::getInstance().changeScene(scene, false);
        game.wait(3);
    }

    // The list is handed out by reference, so it has to stay open for as long as the caller uses
    // it.
    const ListView& openNecklaces() {
        Game::get<HuaZhuangView>().addList(HUAZHUANG_XIANGLIAN);
        game.wait(1);
        return Game::get<HuaZhuangListView>();
    }

    void tapInFan(const Node& button) {
        // While the opener is shown, the fan is still folded and has to be tapped open first. If
        // the opener is hidden, the fan is taken to be open already.
        if (const Node& opener = *ButtonLayer::getInstance().setOnItem; opener.isShown()) game.tap(opener);
        game.wait(1);
        game.tap(button);
        game.wait(1);
    }

    // A problem that the game noted along the way fails the test even if the test's own checks
    // passed.
    void TearDown() override { EXPECT_THAT(game.problems(), testing::IsEmpty()); }

    // Empty until a test loads the library. Members are destroyed in reverse order, so its place
    // before game keeps the JVM running until the Game is gone.
    std::optional<JavaApp> java;
    Game game{Game::LaunchedByHost{}};
    SDKManager& sdk = SDKManager::getInstance();
};

// Creating the JavaApp has to be enough to swap the current Application. Launch is not called, so
// the change can only come from loading.
TEST_F(JniTest, LoadingTheLibraryInstallsTheGame) {
    EXPECT_FALSE(dynamic_cast<BoutiqueApplication*>(&Application::current()));
    java.emplace("full");
    EXPECT_TRUE(dynamic_cast<BoutiqueApplication*>(&Application::current()));
}

// Goes through a whole visit, a photo, a stay in the background and some direct calls, because the
// set at the end has to match in full.
TEST_F(JniTest, AVisitMakesEveryCall) {
    launch();
    java->report("ADOpenView", "onOpenSuccess");
    java->report("ADOpenView", "onOpenEnd");
    game.waitForScene(SCENE_HOME);
    EXPECT_TRUE(LanguageManager::getInstance().isChinese());
    game.tap(Game::get<RateUsView>().ui().child("common"));
    game.tap(*Game::get<YinSiZhengCeView>().ui().child("yinsizhengce").findByTag(LANGUAGE_ZHONGWEN));

    // Plays the host's part in each frame: a video that is being waited for is reported as watched
    // to the end, and a new one is reported ready when none is. Without this the robot could wait
    // forever behind a reward video.
    game.onFrame = [this] {
        if (UiLayer::getInstance().find(RewardVideoLoadingView::kName)) {
            java->report("ADRewardVideoView", "onRewardVideoCloseComplete");
        }
        if (!sdk.isRewardVideoLoader()) java->report("ADRewardVideoView", "onRewardVideoSuccess");
    };
    Robot robot(game);
    robot.playTo(SCENE_HUAZHUANG);
    // Entry 2 is behind a video lock, so picking it is what makes the game ask for
    // showRewardVideo.
    pickFromList(game, openNecklaces(), 2);
    robot.playTo(SCENE_JIEZHANG);
    tapInFan(*ButtonLayer::getInstance().commonItem);

    const TemporaryFolder album;
    // The name holds Chinese characters and an emoji that takes two UTF-16 units, so the file
    // turns up under this path only if the text crosses from Java undamaged.
    const std::filesystem::path photo = album / "裙子👗.png";
    java->set("pictureFile", photo.u16string());
    tapInFan(*ButtonLayer::getInstance().saveItem);
    for (const char* button : {"photo", "email"}) {
        game.tap(Game::get<PrintScreenView>().ui().child(button));
        game.wait(0.5f);
    }
    EXPECT_TRUE(std::filesystem::exists(photo));

    Application::current().onBackground();
    // Set between leaving and returning, the stored time lies 120 seconds back, so the game comes
    // back as if after two minutes, with no real waiting.
    DataManager::getInstance().setGuaQiShiJian(static_cast<int>(wallClock()) - 120);
    Application::current().onForeground();

    // This one needs a promotion server, and the other two have no caller in the game.
    sdk.onOpenOther("https://example.com");
    sdk.addRewardVideo();
    sdk.showExit();

    // Equality works both ways: a method that the visit no longer reaches fails the test, and so
    // does a call that is not listed here.
    EXPECT_EQ(called(), (std::set<std::string>{"showBanner",
                                               "hideBanner",
                                               "getBannerHeight",
                                               "showChartBoostInterstitial",
                                               "showAdmobInterstitial",
                                               "showNative",
                                               "closeNative",
                                               "addRewardVideo",
                                               "showRewardVideo",
                                               "showOpen",
                                               "showOpenBack",
                                               "showExit",
                                               "showCommon",
                                               "onCommon",
                                               "getLanguage",
                                               "onOpenOther",
                                               "getCountry",
                                               "onYinSiZhengCe",
                                               "showReview",
                                               "getSDPictures",
                                               "savePrintScreen",
                                               "sendEmailPrintScreen"}));
}

TEST_F(JniTest, AnOpeningAdvertHoldsTheLogoUntilItEnds) {
    launch();
    java->report("ADOpenView", "onOpenSuccess");
    EXPECT_THAT(called(), Contains("showOpen"));
    // Ten seconds is far longer than the 1.1 that the logo needs once the advert has ended, so it
    // is the advert that holds the scene and not a slow start.
    game.wait(10);
    EXPECT_EQ(Game::scene(), SCENE_LOGO);
    java->report("ADOpenView", "onOpenEnd");
    game.wait(1.1f);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
}

TEST_F(JniTest, AFailedAdvertEndsTheLogoAndABannerLiftsTheTitle) {
    launch();
    java->report("ADOpenView", "onOpenFail");
    game.wait(1.1f);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
    // A failure must release the logo without the game ever asking Java to show the advert.
    EXPECT_THAT(called(), Not(Contains("showOpen")));

    EXPECT_EQ(MainLayer::getInstance().position().y, 0);
    java->report("ADBannerView", "onBannerSuccess");
    // The layer rises by 65, the banner height that Java answers, and not by 15, which the game
    // uses when it gets no answer.
    EXPECT_EQ(MainLayer::getInstance().position().y, 65);
}

TEST_F(JniTest, OnlyAVideoWatchedToTheEndOpensItsLock) {
    launch();
    jumpTo(SCENE_HOME);
    jumpTo(SCENE_HUAZHUANG);
    const ListView& list = openNecklaces();

    // The broken-off video has to come first: a completed one opens the lock, and the next pick
    // would no longer meet it.
    for (const bool isComplete : {false, true}) {
        java->report("ADRewardVideoView", "onRewardVideoSuccess");
        pickFromList(game, list, 2);
        EXPECT_TRUE(Game::find<RewardVideoLoadingView>());
        // A volume of -1 changes nothing in SDL_mixer and only returns the current volume.
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);

        java->report("ADRewardVideoView", isComplete ? "onRewardVideoCloseComplete" : "onRewardVideoClose");
        game.wait(0.3f);
        EXPECT_FALSE(Game::find<RewardVideoLoadingView>());
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
        // The lock must still hang on the icon after the first round (false == false) and be gone
        // after the second (true == true).
        EXPECT_EQ(list.getIcons()[2]->find(RewardVideoLockView::kName) == nullptr, isComplete);
    }
}

TEST_F(JniTest, EveryCallbackIsHarmlessBeforeTheLaunchAndAfterTheEnd) {
    const auto reportEverything = [this] {
        for (const auto& [owner, callback] : {std::pair{"ADRewardVideoView", "onRewardVideoSuccess"},
                                              {"ADRewardVideoView", "onRewardVideoClose"},
                                              {"ADRewardVideoView", "onRewardVideoCloseComplete"},
                                              {"ADBannerView", "onBannerSuccess"},
                                              {"ADOpenView", "onOpenSuccess"},
                                              {"ADOpenView", "onOpenFail"},
                                              {"ADOpenView", "onOpenEnd"}}) {
            java->report(owner, callback);
        }
    };
    java.emplace("full");
    // The library is loaded but no game runs yet. Of all these reports only the ready video may
    // leave a trace that the launch does not wipe out.
    reportEverything();
    java->launch(assetFolderOfExecutable());
    EXPECT_THAT(called(), Not(Contains("showOpen")));
    EXPECT_TRUE(sdk.isRewardVideoLoader()) << "a video reported ready is still ready";
    EXPECT_EQ(MainLayer::getInstance().position().y, 0);

    // Before the first frame, they are heard as they would be at any time in the logo scene.
    reportEverything();
    EXPECT_THAT(called(), Contains("showOpen"));
    game.waitForScene(SCENE_HOME);
    sdk.showBanner();
    EXPECT_EQ(MainLayer::getInstance().position().y, 65);

    game.pressBackKey();
    game.wait(0.5f);
    game.tap(Game::get<NXAppTuiChuView>().ui().child("tuichu/tuichu"));
    // An ASSERT, because the reports below test the time after the end only if the game really has
    // ended.
    ASSERT_FALSE(java->runFrame());
    const std::u16string log = java->get("log");
    reportEverything();
    // An unchanged log shows that none of the late callbacks led to a call back into Java.
    EXPECT_EQ(java->get("log"), log);
}

TEST_F(JniTest, TextSurvivesBothWays) {
    using namespace std::string_literals;
    launch();
    // The cases are those where JNI's modified UTF-8 differs from standard UTF-8, characters
    // beyond 16 bits and an embedded zero, next to plain and empty text. The s suffix matters:
    // "a\0b"s has three characters, while a bare literal would be cut at the zero.
    for (const auto& [native, inJava] : {std::pair{""s, u""s},
                                         {"größe=裙子&ชุด"s, u"größe=裙子&ชุด"s},
                                         {"👗 and 𠮷"s, u"👗 and 𠮷"s},
                                         {"a\0b"s, u"a\0b"s}}) {
        sdk.onOpenOther(native);
        EXPECT_EQ(java->get("link"), inJava);
        java->set("country", inJava);
        EXPECT_EQ(sdk.getCountry(), native);
    }

    // What is no text at all is replaced.
    sdk.onOpenOther("a\xff/\xe8\xa3");
    // The byte ff can never occur in UTF-8, and e8 a3 is a three-byte character without its last
    // byte. Each becomes one replacement character, so the broken pair does not turn into two.
    EXPECT_EQ(java->get("link"), u"a\ufffd/\ufffd");
    java->set("country", u"a"s + char16_t{0xd83d});
    // A high surrogate without its partner has no UTF-8 form. In this direction the substitute is
    // a question mark, not U+FFFD.
    EXPECT_EQ(sdk.getCountry(), "a?");
}

TEST_F(JniTest, ANullOrAnExceptionReadsAsMissingAndHarmsNoLaterCall) {
    launch();
    java->set("pictureFile", std::nullopt);
    EXPECT_EQ(adView::ask("getSDPictures"), std::nullopt);
    // Asked right after the null, to show that a missing answer spoils nothing for the next call.
    EXPECT_EQ(adView::ask("getLanguage"), "zh-Hans");

    java->set("failure", u"no network");
    // While the failure text is set, Java's methods throw. The exception has to be cleared each
    // time, since JNI forbids most calls while one is pending; the calls that follow would
    // otherwise trip -Xcheck:jni.
    EXPECT_EQ(adView::ask("getLanguage"), std::nullopt);
    EXPECT_EQ(sdk.getBannerHeight(), 15);
    sdk.onOpenOther("https://example.com");
    game.waitForScene(SCENE_HOME);

    java->set("failure", std::nullopt);
    EXPECT_EQ(sdk.getBannerHeight(), 65);
}

TEST_F(JniTest, TheGameRunsInAnAppThatLacksEveryMethod) {
    launch("bare");
    EXPECT_EQ(sdk.getBannerHeight(), 15);
    EXPECT_EQ(adView::ask("getSDPictures"), std::nullopt);
    // Here even the class is missing, not just a method of it, and the answer is the same empty
    // one.
    EXPECT_EQ(host().call({"ad/NoSuchClass", "showBanner", "()V"}, ""), std::nullopt);
    sdk.onOpenOther("https://example.com");
    Robot(game).playTo(STEP_DATING_XUANZE);
    // With no answer to getLanguage the game settles on this language, whereas the full app's
    // "zh-Hans" makes it Chinese.
    EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), LANGUAGE_YINGYU);
    EXPECT_TRUE(sdk.getBannerVisible());
}

}  // namespace
}  // namespace boutique
