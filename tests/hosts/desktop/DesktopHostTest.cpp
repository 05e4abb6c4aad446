#include "hosts/desktop/DesktopHost.h"

#include <sys/wait.h>

#include <fstream>

#include "hosts/desktop/NoticeView.h"
#include "promotion/SDKManager.h"
#include "promotion/privacy/YinSiZhengCeView.h"
#include "promotion/review/RateUsView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "support/robot/Lists.h"

namespace boutique {
namespace {

/// The desktop answers the calls that it has something to show for, and the one that it must not.
class DesktopHostTest : public GameTest {
protected:
    void SetUp() override {
        launch({.hasVideos = false});
        for (const char* method :
             {"showRewardVideo", "showCommon", "onCommon", "onYinSiZhengCe", "showReview"}) {
            host().reactions[method] = [this, method] { desktop.call({"ad/ADView", method, "()V"}, ""); };
        }
        desktop.onLaunched();
        game().waitForScene(SCENE_HOME);
    }

    static Node& rateButton() { return Game::get<RateUsView>().ui().child("common"); }

    /// The lettered picture of the notice that the button opens; the notice is closed again.
    std::string noticeOf(const Node& button) {
        game().tap(button);
        game().wait(0.6f);
        const Node& notice = Game::get<NoticeView>().ui();
        const std::string words = notice.sprite("words").picture();
        game().tap(notice.child("ok"));
        game().wait(0.6f);
        EXPECT_FALSE(Game::find<NoticeView>());
        return words;
    }

    DesktopHost desktop;
};

TEST_F(DesktopHostTest, OneLockedItemAfterAnotherOpensInASecond) {
    jumpTo(SCENE_HUAZHUANG);
    game().wait(3);
    Game::get<HuaZhuangView>().addList(HUAZHUANG_XIANGLIAN);
    game().wait(1);
    const auto& list = Game::get<HuaZhuangListView>();
    for (const int number : {2, 4}) {
        pickFromList(game(), list, number);
        game().wait(0.9f);
        EXPECT_TRUE(UiLayer::getInstance().find("video_loading"));
        game().wait(0.4f);
        pickFromList(game(), list, number);
        EXPECT_EQ(DataManager::getInstance().getZhuangBanXiangLian(), number);
    }
    EXPECT_EQ(audio().musicVolume, 1);
}

TEST_F(DesktopHostTest, ButtonsShowTheNoticeThatIsTrueOfThisBuild) {
    const Node& privacy =
        *Game::get<YinSiZhengCeView>().ui().child("yinsizhengce").findByTag(LANGUAGE_YINGYU);
    EXPECT_EQ(noticeOf(privacy), "desktop/privacy_yingwen.png");
    promotion::settings().baseUrl = "http://127.0.0.1:1";
    EXPECT_EQ(noticeOf(privacy), "desktop/privacy_online_yingwen.png");
    promotion::settings().baseUrl.clear();
    EXPECT_EQ(noticeOf(rateButton()), "desktop/rating_yingwen.png");

    LanguageManager::getInstance().setCurrentLanguage(LANGUAGE_ZHONGWEN);
    jumpTo(SCENE_DATING);
    game().tap(*ButtonLayer::getInstance().setOnItem);
    game().wait(1);
    EXPECT_EQ(noticeOf(*ButtonLayer::getInstance().commonItem), "desktop/rating_zhongwen.png");
}

TEST_F(DesktopHostTest, ANoticeOutlastsADoubleTapAndThenClosesAtATapAnywhere) {
    game().tap(rateButton());
    game().tap(rateButton());
    SDKManager::getInstance().showCommon();
    game().wait(1);
    EXPECT_EQ(UiLayer::getInstance().children().size(), 1u);
    game().tap(rateButton());
    game().wait(0.6f);
    EXPECT_FALSE(Game::find<NoticeView>());
}

TEST_F(DesktopHostTest, TheGamesOwnRequestForAReviewShowsNothing) {
    jumpTo(SCENE_PINGFEN);
    EXPECT_EQ(host().count("showReview"), 1);
    EXPECT_FALSE(Game::find<NoticeView>());
}

TEST(DesktopLinksTest, OnlyWebLinksAreOpenedAndAsTheyStand) {
    namespace fs = std::filesystem;
    const TemporaryFolder programs;
    std::ofstream(programs / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$PATH/opened\"\n";
    fs::permissions(programs / "xdg-open", fs::perms::owner_all);
    setenv("PATH", programs.path().c_str(), true);

    const std::string web = "https://example.com/?a=$(id)&b=`id`;c='*'";
    DesktopHost desktop;
    for (const std::string link : {"", "file:///etc/passwd", "--help", "com.example.game", "market://details",
                                   " http://example.com", "http://example.com\n--help", web.c_str()}) {
        desktop.call({"ad/ADView", "onOpenOther", "(Ljava/lang/String;)V"}, link);
    }

    // Until every program that was started has ended.
    for (siginfo_t child; waitid(P_ALL, 0, &child, WEXITED) == 0;) {
    }
    std::string opened;
    std::getline(std::ifstream(programs / "opened"), opened, '\0');
    EXPECT_EQ(opened, web + '|');
}

}  // namespace
}  // namespace boutique
