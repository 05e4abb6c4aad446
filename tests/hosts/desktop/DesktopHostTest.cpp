/*
 * Lets the real desktop host answer the calls that the game makes to its platform, and checks the
 * notices, files and started programs that come of it. The fixtures hook a DesktopHost into the
 * reactions of the test host, so a tap on a button runs through the game to the desktop and back
 * to a notice on the screen. The photo tests also point HOME and PATH at a temporary folder. These
 * belong to the whole process, so they are set before the host is made.
 */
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
#include "shell/PrintScreenView.h"
#include "support/GameTest.h"
#include "support/SpoiltFolder.h"
#include "support/TemporaryFolder.h"
#include "support/robot/Lists.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;

/// The desktop answers the calls that it has something to show for, and the one that it must not.
class DesktopHostTest : public GameTest {
protected:
    void SetUp() override {
        launch({.hasVideos = false});
        for (const char* method :
             {"showRewardVideo", "showCommon", "onCommon", "onYinSiZhengCe", "showReview"}) {
            // The reaction runs long after this loop, so the method name is captured by value; it
            // points to a literal and stays valid.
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
        // Copied out before the tap on "ok", which takes the notice and its sprite away.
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
    // The second item shows that the first loading has ended completely and can start anew.
    for (const int number : {2, 4}) {
        pickFromList(game(), list, number);
        // The loading picture is still up after 0.9 seconds and gone by 1.3. The second pick of
        // the same item then puts it on.
        game().wait(0.9f);
        EXPECT_TRUE(UiLayer::getInstance().find("video_loading"));
        game().wait(0.4f);
        pickFromList(game(), list, number);
        EXPECT_EQ(DataManager::getInstance().getZhuangBanXiangLian(), number);
    }
    // The music must be back at full volume once the loading is over.
    EXPECT_EQ(audio().musicVolume, 1);
}

TEST_F(DesktopHostTest, ButtonsShowTheNoticeThatIsTrueOfThisBuild) {
    const Node& privacy =
        *Game::get<YinSiZhengCeView>().ui().child("yinsizhengce").findByTag(LANGUAGE_YINGYU);
    EXPECT_EQ(noticeOf(privacy), "desktop/privacy_yingwen.png");
    // With a base URL the game counts as online and the button has to open the other notice. The
    // settings are shared, so the URL is cleared again below.
    promotion::settings().baseUrl = "http://127.0.0.1:1";
    EXPECT_EQ(noticeOf(privacy), "desktop/privacy_online_yingwen.png");
    promotion::settings().baseUrl.clear();
    EXPECT_EQ(noticeOf(rateButton()), "desktop/rating_yingwen.png");

    // The same notice must come up with the lettering of the new language.
    LanguageManager::getInstance().setCurrentLanguage(LANGUAGE_ZHONGWEN);
    jumpTo(SCENE_DATING);
    // Opens the button bar; the button tapped next can be reached once the bar has slid out.
    game().tap(*ButtonLayer::getInstance().setOnItem);
    game().wait(1);
    EXPECT_EQ(noticeOf(*ButtonLayer::getInstance().commonItem), "desktop/rating_zhongwen.png");
}

TEST_F(DesktopHostTest, ANoticeOutlastsADoubleTapAndThenClosesAtATapAnywhere) {
    game().tap(rateButton());
    game().tap(rateButton());
    // Together with the double tap this makes three requests, and they must end in a single
    // notice.
    SDKManager::getInstance().showCommon();
    game().wait(1);
    EXPECT_EQ(UiLayer::getInstance().children().size(), 1u);
    // The notice lies over the button, so this tap closes it and must not reach the button and
    // open another.
    game().tap(rateButton());
    game().wait(0.6f);
    EXPECT_FALSE(Game::find<NoticeView>());
}

TEST_F(DesktopHostTest, TheGamesOwnRequestForAReviewShowsNothing) {
    // Entering this scene makes the game ask for a review by itself. The call reaches the desktop
    // through the reaction, which shows that the silence is the desktop's own choice.
    jumpTo(SCENE_PINGFEN);
    EXPECT_EQ(host().count("showReview"), 1);
    EXPECT_FALSE(Game::find<NoticeView>());
}

/// A player with a home of their own but no mail program, who has opened the screenshot panel.
class DesktopPhotoTest : public GameTest {
protected:
    void SetUp() override {
        setenv("HOME", home_.path().c_str(), true);
        // With nothing but the temporary home on the path, no mail program can be found.
        setenv("PATH", home_.path().c_str(), true);
        // A setting from the real user could otherwise lead to another configuration and so to
        // another pictures folder.
        unsetenv("XDG_CONFIG_HOME");
        // Made here and not with the fixture, because the host has to see the HOME set above.
        desktop_.emplace();
        launch({});
        for (const char* method : {"getSDPictures", "savePrintScreen", "sendEmailPrintScreen"}) {
            host().reactions[method] = [this, method] {
                // The desktop's result becomes the answer that the game gets from its call. A
                // method that the desktop does not answer makes value() throw.
                host().answers[method] = desktop_->call({"ad/ADView", method, "()V"}, "").value();
            };
        }
        jumpTo(SCENE_XIFA);
        game().tap(*ButtonLayer::getInstance().setOnItem);
        game().wait(0.5f);
        game().tap(*ButtonLayer::getInstance().saveItem);
        game().wait(0.5f);
    }

    static Node& panel() { return Game::get<PrintScreenView>().ui(); }

    /// What the notice that a button of the panel opens shows; the notice is closed again by a tap on the
    /// panel's close button, which the panel does not hear.
    std::vector<std::string> noticeOf(const char* button) {
        game().tap(panel().child(button));
        game().wait(0.9f);
        const Node& notice = Game::get<NoticeView>().ui();
        // The order is fixed for the tests: the lettered picture, the visible pictures by name,
        // the folder and the file. An empty label still adds an empty string.
        std::vector<std::string> shown{notice.sprite("words").picture()};
        for (const Node& picture : notice.child("pictures").children()) {
            if (picture.isVisible()) shown.push_back(picture.name());
        }
        for (const char* label : {"folder", "file"}) {
            shown.push_back(notice.child<Label>(label).text());
        }
        // The notice takes this tap, which is why the panel must still be open below.
        game().tap(panel().child("close"));
        game().wait(0.6f);
        EXPECT_FALSE(Game::find<NoticeView>());
        EXPECT_TRUE(Game::find<PrintScreenView>());
        return shown;
    }

    TemporaryFolder home_;
    // Declared after the folder and therefore destroyed before it.
    std::optional<DesktopHost> desktop_;
};

TEST_F(DesktopPhotoTest, ASavedPhotoSaysWhereItWentAndSoDoesAMailThatCannotBeSent) {
    EXPECT_THAT(noticeOf("photo"),
                ElementsAre("desktop/photo_yingwen.png", "photo", "~/Pictures", "BoutiqueBloomDays-1.png"));
    EXPECT_TRUE(std::filesystem::exists(home_ / "Pictures/BoutiqueBloomDays-1.png"));
    // The mail notice names the photo that was just kept, still number 1, so that the player can
    // find it and send it by hand.
    EXPECT_THAT(noticeOf("email"),
                ElementsAre("desktop/no_mail_yingwen.png", "mail", "~/Pictures", "BoutiqueBloomDays-1.png"));
    // The exchange empties the list as it reads it, so a later check sees only new problems.
    EXPECT_THAT(std::exchange(game().problems(), {}), ElementsAre("cannot start xdg-email"));
}

TEST_F(DesktopPhotoTest, APhotoWithoutAFolderSaysSo) {
    // A plain file of that name keeps the folder from being made, which gives "Not a directory".
    std::ofstream(home_ / "Pictures") << "a file is in the way";
    EXPECT_THAT(noticeOf("photo"),
                ElementsAre("desktop/photo_no_folder_yingwen.png", "photo", "~/Pictures", ""));
    unsetenv("HOME");
    // A new host is needed to notice that HOME is gone. The reactions reach it through desktop_,
    // so they need no new hook-up.
    desktop_.emplace();
    EXPECT_THAT(noticeOf("photo"), ElementsAre("desktop/photo_no_folder_yingwen.png", "photo", "", ""));
    EXPECT_THAT(std::exchange(game().problems(), {}),
                ElementsAre("photo not kept: cannot make the folder " + (home_ / "Pictures").string() +
                                ": Not a directory",
                            "photo not kept: HOME is not set, so there is no pictures folder"));
    // With no path for the file, the game must not go on to ask for the photo to be kept.
    EXPECT_EQ(host().count("savePrintScreen"), 0);
}

/// The names of the files in a folder.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    // A set sorts the names, so the checks do not depend on the order in which the folder lists
    // them.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

TEST_F(DesktopPhotoTest, APhotoThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    const SpoiltFolder folder(home_ / "Pictures", SpoiltFolder::kReadOnly);
    // Where the folder cannot be made read-only the photo would simply be written, so the test
    // would prove nothing.
    if (!folder.usable) GTEST_SKIP() << "root writes into any folder that it may not mount a disk on";
    EXPECT_THAT(noticeOf("photo"),
                ElementsAre("desktop/photo_not_writable_yingwen.png", "photo", "~/Pictures", ""));
    EXPECT_THAT(std::exchange(game().problems(), {}),
                ElementsAre("photo " + (home_ / "Pictures/BoutiqueBloomDays-1.png").string() +
                            " could not be kept: " + folder.reason()));
    EXPECT_THAT(filesIn(home_ / "Pictures"), testing::IsEmpty());
    EXPECT_EQ(host().count("savePrintScreen"), 0);
}

TEST_F(DesktopPhotoTest, OnAFullDiskNoBrokenFileIsLeftAndTheNumberWaitsForRoom) {
    const std::filesystem::path pictures = home_ / "Pictures";
    SpoiltFolder disk(pictures, SpoiltFolder::kFull);
    // The second try must name number 1 again: a photo that failed uses up no number and leaves no
    // file.
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_THAT(noticeOf("photo"),
                    ElementsAre("desktop/photo_no_room_yingwen.png", "photo", "~/Pictures", ""));
        EXPECT_THAT(std::exchange(game().problems(), {}),
                    ElementsAre("photo " + (pictures / "BoutiqueBloomDays-1.png").string() +
                                " could not be kept: " + disk.reason()));
        EXPECT_THAT(filesIn(pictures), testing::IsEmpty());
    }
    EXPECT_EQ(host().count("savePrintScreen"), 0);

    // The same album has to recover without a restart and give the waiting number 1 to the next
    // photo.
    disk.makeRoom();
    EXPECT_THAT(noticeOf("photo"),
                ElementsAre("desktop/photo_yingwen.png", "photo", "~/Pictures", "BoutiqueBloomDays-1.png"));
    EXPECT_THAT(filesIn(pictures), ElementsAre("BoutiqueBloomDays-1.png"));
    // Decoding the file shows that a whole picture was written, not just that a name exists.
    EXPECT_FALSE(Image::decodeFile(pictures / "BoutiqueBloomDays-1.png").empty());
}

TEST(DesktopLinksTest, OnlyWebLinksAreOpenedAndAsTheyStand) {
    namespace fs = std::filesystem;
    const TemporaryFolder programs;
    // Appends every argument followed by a bar, so a second call or a split link would show in the
    // file. The script still runs with this narrow PATH, because the shell is named by its full
    // path and printf is built into it.
    std::ofstream(programs / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$PATH/opened\"\n";
    fs::permissions(programs / "xdg-open", fs::perms::owner_all);
    setenv("PATH", programs.path().c_str(), true);

    // Full of characters that a shell would act on. The link arrives unchanged only if no shell
    // reads it on the way.
    const std::string web = "https://example.com/?a=$(id)&b=`id`;c='*'";
    DesktopHost desktop;
    // Seven links that must be dropped come first: no web scheme, a leading blank, or a line break
    // with more behind it. The last one must get through.
    for (const std::string link : {"", "file:///etc/passwd", "--help", "com.example.game", "market://details",
                                   " http://example.com", "http://example.com\n--help", web.c_str()}) {
        desktop.call({"ad/ADView", "onOpenOther", "(Ljava/lang/String;)V"}, link);
    }

    // Until every program that was started has ended.
    for (siginfo_t child; waitid(P_ALL, 0, &child, WEXITED) == 0;) {
    }
    std::string opened;
    // Reading up to a zero byte takes in the whole file with its line breaks, so the comparison
    // shows that one program ran with one argument.
    std::getline(std::ifstream(programs / "opened"), opened, '\0');
    EXPECT_EQ(opened, web + '|');
}

}  // namespace
}  // namespace boutique
