/*
 * Drives the promotion's views through a running game and checks what a player would see, with a
 * scripted server standing in for the real one. A test scripts the server's list and icons,
 * connects, goes to a scene or opens a popup, and lets game time pass. It then compares the scene
 * tree, the opened links and the recorded requests with what it expects. The manager, the button
 * layer and the SDK state are reached through singletons, so a test sees the same list and locale
 * as the views do. Time has to be advanced after a change at the server or a tap, because fetches
 * and animations progress with the game's frames.
 */
#include "PromotionTest.h"
#include "engine/platform/Window.h"
#include "promotion/SDKManager.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/client/NXYinSiManager.h"
#include "promotion/games/NXAppDiTuView.h"
#include "promotion/games/NXAppHomeView.h"
#include "promotion/games/NXAppTuiChuView.h"
#include "promotion/games/NXAppView.h"
#include "promotion/privacy/NXYinSiView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageViews.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;

class OtherGames : public PromotionTest {
protected:
    // Collects the tags of the visible slots in child order. A tag is the game's number in the
    // list, counted from 1, so hidden spare slots leave no trace and an unfilled container gives
    // an empty result.
    static std::vector<int> shownGames(const Node& container) {
        std::vector<int> ids;
        for (const Node& slot : container.children()) {
            if (slot.isVisible()) ids.push_back(slot.tag());
        }
        return ids;
    }

    // Compares the texture itself with the one stored for the slot's tag, so a picture left over
    // from another game fails. The width of 80 and the absent spinner show that loading has ended.
    static bool showsItsIcon(const Node& slot) {
        const Sprite& icon = slot.sprite("icon");
        return icon.isVisible() && icon.texture() == NXAppManager::getInstance().getApp(slot.tag()).app_png &&
               icon.box().size.width == 80 && !slot.find("loader_view");
    }

    /// The frame of the exit dialog, once it stands.
    Node& openExitDialog() {
        game().pressBackKey();
        // Buttons are tapped right after this, and a press made while the dialog still slides does
        // not count.
        game().wait(0.4f);
        return Game::get<NXAppTuiChuView>().ui().child("tuichu");
    }

    NXAppView& openPage() {
        NXAppView::open();
        game().wait(0.4f);
        return Game::get<NXAppView>();
    }

    void tapAndWait(const Node& node) {
        game().tap(node);
        game().wait(0.5f);
    }

    static Sprite& barButton() { return ButtonLayer::getInstance().zhuanNiuView->ui().sprite("app_btn"); }
    static bool wantsBanner() { return SDKManager::getInstance().getBannerVisible(); }
};

TEST_F(OtherGames, SlotsWaitForTheListAndAreFilledInOrderOrAtRandom) {
    // The first request for the list fails, so the dialog opens with nothing to show. Once the
    // list is good, a retry within 2.5 s has to fill the slots of the dialog that is already open.
    server.answer(PromotionServer::kGames, "", 500);
    connect();
    Node& slots = openExitDialog().child("app");
    EXPECT_THAT(shownGames(slots), IsEmpty());
    server.listGames(2);
    game().wait(2.5f);
    EXPECT_THAT(shownGames(slots), ElementsAre(1, 2));
    EXPECT_EQ(slots.firstChild().child<Label>("name").text(), "Pony Salon");
    EXPECT_TRUE(showsItsIcon(slots.firstChild()));

    server.listGames(4);
    // Fetches the longer list at once instead of waiting for the next scheduled request, and the
    // frame after it takes in the answer.
    NXAppManager::getInstance().onLoadAppHttp();
    game().frame();
    std::set<int> everSeen;
    for (int fill = 0; fill < 20; ++fill) {
        NXAppBaseView::addApp(slots, true, 0);
        const std::vector<int> ids = shownGames(slots);
        // Turning the ids into a set drops duplicates, so a size of 3 means three different games.
        EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(3));
        everSeen.insert(ids.begin(), ids.end());
    }
    // Three of four games are shown per fill. If the draws are even, a given game is left out of
    // all 20 with a chance of 1 in 4^20, so a correct random fill practically cannot fail here.
    EXPECT_THAT(everSeen, SizeIs(4));
}

TEST_F(OtherGames, BrokenIconsKeepTheirSpinnersAndHoldUpNoOthers) {
    server.listGames(3);
    // Two kinds of failure: an answer that arrives but cannot be decoded, and one that is an
    // error. The third icon is good and must appear regardless.
    server.answer(PromotionServer::iconPathOf(1), "no picture");
    server.answer(PromotionServer::iconPathOf(2), "", 404);
    connect();
    const NodeList slots = openExitDialog().child("app").children();
    game().wait(0.5f);
    // Exactly one spinner: a failed attempt must neither remove it nor add a second.
    EXPECT_THAT(slots[0].get().children("loader_view"), SizeIs(1));
    EXPECT_FALSE(slots[0].get().child("icon").isVisible());
    EXPECT_TRUE(showsItsIcon(slots[2]));

    // Replaces the broken answers with good icons, which the slots have to pick up while the
    // dialog stays open.
    server.listGames(3);
    game().wait(0.5f);
    EXPECT_TRUE(std::ranges::all_of(slots, showsItsIcon));
}

TEST_F(OtherGames, NamesThatAreInvalidOrEndlessStayInTheirSlots) {
    const std::string kLinkAndIcon =
        R"("app_url":"u","app_image":")" + server.url(PromotionServer::iconPathOf(1)) + '"';
    // The first name holds two bytes that are not valid UTF-8 and an escaped zero character. The
    // second has line breaks and then 5000 letters without a place to break.
    server.answer(PromotionServer::kGames, "{\"data\":{\"apps\":[{\"app_name\":\"a\xff\xc3\\u0000b\"," +
                                               kLinkAndIcon + "},{\"app_name\":\"a\\nb\\nc\\n" +
                                               std::string(5000, 'W') + "\"," + kLinkAndIcon + "}]}}");
    connect();
    const Node& slots = openExitDialog().child("app");
    ASSERT_THAT(shownGames(slots), SizeIs(2));
    // Drawing is a step of its own: a name may be laid out well and still fail when its glyphs are
    // rendered.
    EXPECT_FALSE(Game::snapshot().empty());
    for (const int id : {1, 2}) {
        const Label& name = slots.findByTag(id)->child<Label>("name");
        // The text must have some height, yet exceed its label by no more than 4 units, so it
        // cannot run into the slots below.
        EXPECT_THAT(name.layout().size().height, AllOf(Gt(0), Le(name.size().height + 4)));
    }
}

TEST_F(OtherGames, TheHallsSignAsksEverLessOftenHoweverOftenItIsRefilled) {
    server.listGames(0);
    connect();
    jumpTo(SCENE_DATING);
    game().wait(30);
    // Discards the requests of the first 30 s, when the pauses are still short, so that the count
    // covers just the following minute.
    server.takeRequests();
    game().wait(60);
    EXPECT_THAT(countRequests(PromotionServer::kGames), AllOf(Ge(1), Le(3)));
    // With an empty list the sign has no game, so a tap on it must open no link.
    game().tap(Game::get<NXAppDiTuView>().ui().child("app"));
    EXPECT_THAT(openedLinks(), IsEmpty());
}

TEST_F(OtherGames, TheHallsSignNeverShowsTheLateIconOfTheGameBefore) {
    server.listGames(2);
    server.answer(PromotionServer::iconPathOf(1), "", 503);
    connect();
    jumpTo(SCENE_DATING);
    const Node& slot = Game::get<NXAppDiTuView>().ui().child("app").firstChild();
    // The slot has to be seen with game 1 first, while that icon fails, and then with game 2. Only
    // then can a late icon of game 1 reach a slot that has moved on.
    game().waitUntil(
        "the first game", [&] { return slot.tag() == 1; }, 100);
    game().waitUntil(
        "the second game", [&] { return slot.tag() == 2; }, 100);
    // Both icons are good from here, so the one of game 1 can arrive while game 2 is shown.
    // Picture and link must both stay those of game 2.
    server.listGames(2);
    game().wait(1);
    EXPECT_TRUE(showsItsIcon(slot));
    game().tap(slot);
    EXPECT_THAT(openedLinks(), ElementsAre(PromotionServer::linkOf(2)));
}

TEST_F(OtherGames, TheTitlesCornerGleamsGrowsInAndOpensGameAndPage) {
    connect();
    jumpTo(SCENE_HOME);
    const Node& corner = Game::get<NXAppHomeView>().ui();
    const NodeList frames = corner.child("gundong").children();
    const Node& slot = corner.child("app").firstChild();
    // Taps before the slot has grown in. The loop below then lets 2 s pass, after which the same
    // tap has to work.
    game().tap(slot);
    // One frame is visible at a time, and the next takes over after half a second. The indices
    // wrap around from 3 to 0.
    for (const int expected : {2, 3, 0, 1}) {
        EXPECT_EQ(std::ranges::find_if(frames, &Node::isVisible) - frames.begin(), expected);
        EXPECT_EQ(std::ranges::count_if(frames, &Node::isVisible), 1);
        game().wait(0.5f);
    }
    EXPECT_THAT(openedLinks(), IsEmpty()) << "the slot had not grown in";
    EXPECT_NE(slot.rotation(), 0);
    game().tap(slot);
    EXPECT_THAT(openedLinks(), ElementsAre(PromotionServer::linkOf(slot.tag())));
    game().tap(corner.child("app_btn"));
    EXPECT_NE(Game::find<NXAppView>(), nullptr);
    EXPECT_EQ(countRequests("/v1/api/moreClick"), 1);
}

// The parameter is an index into kWindows, so that the page is tested in windows of different
// shapes.
class MoreGamesPage : public OtherGames, public WithParamInterface<int> {};

TEST_P(MoreGamesPage, OpensAtItsTopAndScrollsToItsLastGame) {
    server.listGames(41);
    connect(kWindows[GetParam()]);
    NXAppView& page = openPage();
    const NodeList rows = page.ui().child("app").children();
    // 41 games in rows of four need 11 rows: ten full ones and a last one with game 41 alone. Row
    // 1 therefore starts with game 4 * 1 + 1 = 5.
    ASSERT_THAT(rows, SizeIs(11));
    EXPECT_THAT(shownGames(rows[1].get().child("app")), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(shownGames(rows[10].get().child("app")), ElementsAre(41));
    EXPECT_NEAR(page.ui().worldBox().top(), stage().safeArea().top(), 1);

    const Vec2 first = Game::centerOf(rows[0].get().child("app").firstChild());
    // Just one of these two drags may count as a tap, since the expected links hold game 1 once.
    // The second path is slightly longer, about 21.5 against 21, so they lie close together around
    // the limit.
    game().drag(first, first + Vec2{21, 0});
    game().drag(first, first + Vec2{19, -10});
    for (int swipe = 0; swipe < 4; ++swipe) {
        // The y axis points up, so dragging from 0.1 to 0.8 of the height pushes the content up
        // and brings later rows into sight.
        game().drag(windowSize().at({0.5f, 0.1f}), windowSize().at({0.5f, 0.8f}));
    }
    // Lets the scrolling settle, because the tap aims at where the last slot is at that moment.
    game().wait(2);
    game().tap(rows[10].get().child("app").firstChild());
    EXPECT_THAT(openedLinks(), ElementsAre(PromotionServer::linkOf(1), PromotionServer::linkOf(41)));
}

TEST_P(MoreGamesPage, AListThatIsLateAndShortHangsFromTheTop) {
    server.listGames(0);
    connect(kWindows[GetParam()]);
    NXAppView& page = openPage();
    // Checked before and after the list arrives: content shorter than the window must not sink to
    // the bottom, nor jump when its first row is added.
    EXPECT_NEAR(page.ui().worldBox().top(), stage().safeArea().top(), 1);
    server.listGames(4);
    game().wait(2);
    EXPECT_THAT(page.ui().child("app").children(), SizeIs(1));
    EXPECT_NEAR(page.ui().worldBox().top(), stage().safeArea().top(), 1);
}

TEST_P(MoreGamesPage, AThousandGamesAreBuiltAsTheyComeNearAndHiddenWhenFarAway) {
    constexpr int kRows = 250;
    server.listGames(4 * kRows);
    connect(kWindows[GetParam()]);
    NXAppView& page = openPage();
    const PageScroll& scroll = Game::get<PageScroll>();
    const Node& grid = page.ui().child("app");
    EXPECT_NEAR(page.ui().worldBox().top(), stage().safeArea().top(), 1);
    // Fewer than 50 of the 250 rows may exist at first, which rules out building the whole grid on
    // opening.
    EXPECT_THAT(grid.children(), SizeIs(Lt(kRows / 5)));

    // Every row in sight is there with its games; none is drawn more than three screens away.
    const auto expectRowsAroundSight = [&] {
        const Rect sight = scroll.worldBox();
        const NodeList rows = grid.children();
        // Runs over all rows the list calls for, not just those built, so that a gap in sight is
        // noticed. A row's index among the children is its number, which requires rows to be built
        // from the top without gaps.
        for (int row = 0; row < kRows; ++row) {
            const float middle = grid.toWorld({0, -100.f - 200 * row}).y;
            // Distance from the row's middle to the visible strip, and 0 inside it. With a strip
            // from 0 to 600, a middle at 750 gives 150, one at -50 gives 50, and one at 300 gives
            // 0.
            const float away = std::max({middle - sight.top(), sight.origin.y - middle, 0.f});
            const bool isBuilt = row < static_cast<int>(rows.size());
            if (away == 0) {
                // A failure leaves just this lambda, before the row is indexed out of range; the
                // test itself goes on.
                ASSERT_TRUE(isBuilt) << row << " at offset " << scroll.offset();
                EXPECT_TRUE(rows[row].get().isVisible()) << row;
                const int first = 4 * row + 1;
                EXPECT_THAT(shownGames(rows[row].get().child("app")),
                            ElementsAre(first, first + 1, first + 2, first + 3));
            } else if (away > 3 * sight.size.height && isBuilt) {
                // Rows out of sight but within three heights are left unchecked, so the page may
                // build ahead and hide late.
                EXPECT_FALSE(rows[row].get().isVisible()) << row << " at offset " << scroll.offset();
            }
            if (isBuilt) {
                // A row built late must sit where it would have been from the start: row 0 at
                // -100, row 3 at -700.
                EXPECT_EQ(rows[row].get().position().y, -100.f - 200 * row);
            }
        }
    };
    expectRowsAroundSight();
    // The limit of 100 swipes ends the loop if the page stops moving; the assertion after it then
    // reports that the end was not reached.
    for (int swipe = 0; swipe < 100 && scroll.offset() < scroll.maxOffset(); ++swipe) {
        game().drag(windowSize().at({0.5f, 0.1f}), windowSize().at({0.5f, 0.8f}), 4);
        game().wait(0.5f);
        expectRowsAroundSight();
    }
    game().wait(1);
    ASSERT_EQ(scroll.offset(), scroll.maxOffset());
    // For 250 rows this point is at -50020, which is 120 under the last row's position of -49900.
    // At the end of the scroll it has to lie 20 units above the window's bottom.
    EXPECT_NEAR(grid.toWorld({0, -200.f * kRows - 20}).y, 20, 1)
        << "the grid ends 120 units under its last row";
    const NodeList lastSlots = grid.children().back().get().child("app").children();
    // A slot that has just come near may still be loading, but it must then show its spinner
    // instead of staying blank.
    EXPECT_TRUE(std::ranges::all_of(
        lastSlots, [](const Node& slot) { return slot.find("loader_view") || showsItsIcon(slot); }));
    game().waitUntil(
        "the last icons", [&] { return std::ranges::all_of(lastSlots, showsItsIcon); }, 60);
    game().tap(lastSlots.back());

    while (scroll.offset() > scroll.minOffset()) {
        game().drag(windowSize().at({0.5f, 0.9f}), windowSize().at({0.5f, 0.2f}), 4);
        game().wait(0.5f);
    }
    game().wait(1);
    // Rows near the end are now far away and must be hidden, while the first ones, hidden on the
    // way down, must be back with the same games.
    expectRowsAroundSight();
    EXPECT_NEAR(page.ui().worldBox().top(), stage().safeArea().top(), 1);
    game().tap(grid.firstChild().child("app").firstChild());
    EXPECT_THAT(openedLinks(), ElementsAre(PromotionServer::linkOf(4 * kRows), PromotionServer::linkOf(1)));
}

// Range leaves out its end, so the windows are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Windows, MoreGamesPage, Range(0, 3));

TEST_F(OtherGames, IconsHaveAsManyPixelsAsADenseWindowShowsThemWith) {
    constexpr float kDensity = 2;
    server.listGames(4);
    for (int icon = 1; icon <= 4; ++icon) {
        // The pictures are 400 pixels wide, more than a slot needs, so that shrinking them has an
        // effect to measure.
        server.answer(PromotionServer::iconPathOf(icon), PromotionServer::flowerPicture(icon, 400));
    }
    connect({.density = kDensity});
    // The pixel bounds below would mean nothing if the window had not taken on the requested
    // density.
    ASSERT_EQ(Window::current()->pixelsPerUnit(), kDensity);
    const NodeList slots = openPage().ui().child("app").firstChild().child("app").children();
    game().wait(0.5f);
    // No layout of a slot is larger than the one that covers the window.
    const float largest = kDensity * 80 * bigScale(kShortDesignSize);
    for (const Node& slot : slots) {
        EXPECT_TRUE(showsItsIcon(slot));
        const Sprite& icon = slot.sprite("icon");
        // The lower bound keeps the icon sharp, the upper one keeps it from wasting memory.
        // Rounding up allows for whole pixels: a scale of 1.33 would give 212.8, hence at most
        // 213.
        EXPECT_THAT(icon.texture()->size().width,
                    AllOf(Ge(kDensity * icon.worldBox().size.width), Le(std::ceil(largest))));
    }
}

TEST_F(OtherGames, TheGridHasARowForEachFourGamesInListOrder) {
    const std::map<int, std::vector<std::vector<int>>> rowsOfGames = {
        {4, {{1, 2, 3, 4}}},
        {5, {{1, 2, 3, 4}, {5}}},
        {9, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9}}},
    };
    connect();
    for (const auto& [games, expected] : rowsOfGames) {
        server.listGames(games);
        NXAppManager::getInstance().onLoadAppHttp();
        game().frame();
        NXAppView& page = openPage();
        std::vector<std::vector<int>> shown;
        float y = -100;
        for (const Node& row : page.ui().child("app").children()) {
            EXPECT_EQ(row.position().y, y) << games;
            y -= 200;
            shown.push_back(shownGames(row.child("app")));
        }
        EXPECT_EQ(shown, expected) << games;
        // Takes the page away before the next round, so that openPage finds the new one and not
        // this one with its old rows.
        page.removeFromParent();
        game().frame();
    }
}

TEST_F(OtherGames, TheBackKeyOpensOneDialogButNoneOverTheLongLoadingScreen) {
    jumpTo(SCENE_HOME);
    // Releases a key other than the back key, which must not bring up the dialog either.
    stage().input().releaseKey(kBackKey + 1);
    ScreenManager::getInstance().changeScene(SCENE_DATING, true);
    game().pressBackKey();
    EXPECT_EQ(stage().scene().find("tuichu"), nullptr);
    game().waitForScene(SCENE_DATING);

    // The second press comes while the dialog is already there and must not stack another on it.
    game().pressBackKey();
    game().pressBackKey();
    EXPECT_THAT(stage().scene().children("tuichu"), SizeIs(1));
    const Node& quit = Game::get<NXAppTuiChuView>().ui().child("tuichu/tuichu");
    // After 0.2 s the dialog is still sliding. The press begins then and ends once the dialog has
    // come to rest, and it must not quit the game.
    game().wait(0.2f);
    game().press(Game::centerOf(quit));
    game().wait(0.5f);
    game().release();
    EXPECT_FALSE(stage().hasEnded()) << "it was pressed while it slid";
    game().tap(barButton());
    EXPECT_EQ(Game::find<NXAppView>(), nullptr) << "the dialog swallows what misses it";
    game().tap(quit);
    EXPECT_TRUE(stage().hasEnded());
}

TEST_F(OtherGames, TheTopmostPopupGetsTheTouchesAcrossASceneChangeAndTheBannerWaitsForTheLast) {
    connect();
    jumpTo(SCENE_HOME);
    tapAndWait(openPage().child("fanhui/fanhui"));
    // Closing a popup has to restore the earlier wish for the banner, not simply switch it on.
    EXPECT_FALSE(wantsBanner()) << "it was not wanted before";

    SDKManager::getInstance().showBanner();
    const Node& dialog = openExitDialog();
    const Node& slot = dialog.child("app").firstChild();
    game().tap(slot);
    EXPECT_THAT(openedLinks(), ElementsAre(PromotionServer::linkOf(slot.tag())));
    // The dialog stays open through the scene change, and the same nodes are used afterwards.
    jumpTo(SCENE_DATING);
    tapAndWait(dialog.child("gengguo"));
    tapAndWait(Game::get<NXAppView>().child("fanhui/fanhui"));
    EXPECT_EQ(Game::find<NXAppView>(), nullptr);
    // The dialog is still open under the closed page, so the banner must keep waiting until that
    // is closed too.
    EXPECT_FALSE(wantsBanner());
    tapAndWait(dialog.child("close"));
    EXPECT_EQ(Game::find<NXAppTuiChuView>(), nullptr);
    EXPECT_TRUE(wantsBanner());
}

TEST_F(OtherGames, TheRobotFindsItsWayOutOfStackedPopups) {
    jumpTo(SCENE_DATING);
    // Builds a stack of three: a page from the bar, the exit dialog over it, and a second page
    // opened from the dialog.
    tapAndWait(barButton());
    tapAndWait(openExitDialog().child("gengguo"));
    EXPECT_THAT(Robot::situation(), EndsWith("NXAppView-NXAppTuiChuView-NXAppView"));
    // The robot has to close all three to reach its step. One of the dialog's buttons quits the
    // game, which the last check rules out.
    robot().playTo(STEP_DATING_XUANZE);
    EXPECT_FALSE(stage().hasEnded());
}

TEST_F(OtherGames, ChoosingALanguageFetchesListPolicyAndArtAnew) {
    connect();
    jumpTo(SCENE_HOME);
    // Filled in beforehand so that its clearing by the change of language can be seen.
    NXYinSiManager::getInstance().text = "English";
    // Forgets the earlier requests, so that the list request found below must come from the choice
    // of language.
    server.takeRequests();
    game().tap(*Game::get<LanguagePaoPaoView>().ui().child("paopao").findByTag(2));
    game().wait(1);
    game().tap(*Game::get<LanguageView>().ui().findByTag(1, "language"));
    game().wait(4);

    EXPECT_THAT(requests(), Contains("POST /v1/api/appList id=10&country=zh-CN&limit=1000"));
    EXPECT_EQ(NXYinSiManager::getInstance().text, "");
    EXPECT_THAT(barButton().picture(), EndsWith("_z.png"));
    EXPECT_THAT(Game::get<NXAppHomeView>().ui().sprite("app_btn").picture(), EndsWith("_z.png"));
    EXPECT_THAT(openExitDialog().sprite("gengguo").picture(), EndsWith("_z.png"));
}

class PromotionLocale : public OtherGames, public WithParamInterface<std::string> {};

TEST_P(PromotionLocale, ChoosesTheArtAndTheTextSizeWhateverTheGamesLanguage) {
    game();
    NXAppManager::getInstance().locale = GetParam();
    NXYinSiManager::getInstance().text = "Policy";
    // Only this exact locale gets the other art: zh-TW takes the plain files, as de-DE does.
    const bool chinese = GetParam() == "zh-CN";
    const auto art = [&](const std::string& name) {
        return "nxad/nxad_shuping/" + name + (chinese ? "_z.png" : ".png");
    };
    jumpTo(SCENE_HOME);
    EXPECT_EQ(Game::get<NXAppHomeView>().ui().sprite("app_btn").picture(), art("app_home1"));
    openExitDialog();
    const Sprite& frame = Game::get<NXAppTuiChuView>().ui().sprite("tuichu");
    EXPECT_EQ(frame.picture(), art("tuichu/kuang2"));
    EXPECT_EQ(frame.sprite("tuichu").picture(), art("tuichu/tuichu1"));
    EXPECT_EQ(frame.sprite("gengguo").picture(), art("tuichu/tuijian1"));
    EXPECT_EQ(openPage().ui().sprite("biaoti").picture(), art("moregames"));

    stage().scene().emplace<NXYinSiView>();
    game().wait(0.4f);
    const Label& text = Game::get<NXYinSiView>().ui().child<Label>("info");
    // The font size is checked through the height of the same text laid out at 18 or 12.
    const TextLayout expected("Policy", {.fontSize = chinese ? 18.f : 12.f}, 0);
    EXPECT_EQ(text.layout().size().height, expected.size().height);
}

INSTANTIATE_TEST_SUITE_P(Locales, PromotionLocale, Values("zh-CN", "zh-TW", "de-DE"));

TEST_F(OtherGames, TheBarsButtonKeepsUnderTheFanAndMakesWayForADrag) {
    jumpTo(SCENE_DATING);
    ButtonLayer& bar = ButtonLayer::getInstance();
    const auto expectStepsDown = [&](int steps) {
        game().wait(0.5f);
        // A step is the button's height plus a gap of 10, scaled. With a height of 90 and a scale
        // of 0.5 it is 50, so four steps put the button 4 * 50 + 20 = 220 under the anchor.
        const float step = (bar.setOnItem->size().height + 10) * bar.setOnItem->scale().y;
        const Vec2 place = bar.setOnItem->worldPosition() - Vec2{0, steps * step + 20};
        EXPECT_LT((bar.zhuanNiuView->position() - place).length(), 0.1f) << steps;
        EXPECT_EQ(bar.zhuanNiuView->rotation(), 0);
    };
    expectStepsDown(1);
    game().tap(*bar.setOnItem);
    // Opening the fan moves the button three steps further down, here from 1 to 4 and in the next
    // scene from 2 to 5.
    expectStepsDown(4);
    jumpTo(SCENE_TIANMEI);
    expectStepsDown(2);
    game().tap(*bar.setOnItem);
    expectStepsDown(5);

    game().tap(*bar.setOffItem);
    // The drag starts while the button is still on its way back up, so leaving the window has to
    // override that movement.
    game().wait(0.1f);
    bar.onDropStartAction();
    game().wait(0.5f);
    EXPECT_LT(barButton().worldBox().right(), 0);
    bar.onDropEndAction();
    expectStepsDown(2);
}

}  // namespace
}  // namespace boutique
