/*
 * Drives the title screen, the hall with its speech bubbles and the choice of a style, mostly with
 * hurried or doubled touches. Sound counts and the scene reached show whether an extra touch was
 * ignored, while DataManager tells which customer, wish and style the game has settled on. The
 * fixture starts a new hall visit each time it plays to a step, so loops can compare several
 * visits.
 */
#include "scenes/hall/DaTingView.h"
#include "scenes/hall/DaTingXuanZeView.h"
#include "scenes/title/HomeView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using testing::AnyOf;
using testing::ElementsAre;

class HallTest : public GameTest {
protected:
    static Node& bubble(int number) {
        return Game::get<DaTingView>().ui().child("duihua/duihua" + std::to_string(number));
    }

    // Gives the tags of the visible children in child order. The pictures of customers and wishes
    // are tagged with their numbers, so a single tag also proves that the others are hidden.
    static std::vector<int> shownTags(const Node& parent) {
        std::vector<int> tags;
        for (const Node& child : parent.children()) {
            if (child.isVisible()) tags.push_back(child.tag());
        }
        return tags;
    }

    void playTo(GAME_STEP step) {
        jumpTo(SCENE_DATING);
        robot().playTo(step);
        game().wait(1);
    }
};

TEST_F(HallTest, StartLeadsHereOnceHoweverEarlyAndOftenItIsTapped) {
    jumpTo(SCENE_HOME);
    const Vec2 start = Game::centerOf(Game::get<HomeView>().ui().child("start"));
    game().tap(start);
    game().tap(start);
    // Still on the title just before two seconds have passed: the change comes with a delay, and
    // the second tap must not start another one.
    game().wait(1.9f);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
    game().waitForScene(SCENE_DATING);
    EXPECT_EQ(host().count("showNative"), 1);
    EXPECT_TRUE(DataManager::getInstance().getIsFirstDiTu());
}

TEST_F(HallTest, EveryCustomerComesWithEveryWishAndTheBubblesShowIt) {
    std::set<std::pair<int, int>> seen;
    // Three customers with three wishes make nine pairs. The loop stops once all have been seen,
    // and 60 visits are the limit if one stays away.
    for (int visit = 0; visit < 60 && seen.size() < 9; ++visit) {
        const bool isChinese = visit % 2 == 0;
        game();
        LanguageManager::getInstance().setCurrentLanguage(isChinese ? LANGUAGE_ZHONGWEN : LANGUAGE_FAYU);
        playTo(STEP_DATING_DUIHUA_FENGGE);

        const int customer = DataManager::getInstance().getGuKe();
        const int wish = DataManager::getInstance().getGuKeFengGe();
        const char* folder = isChinese ? "t_diannei/hua/" : "t_diannei/yingwen/";
        EXPECT_THAT(shownTags(Game::get<DaTingView>().ui().child("guke")), ElementsAre(customer));
        EXPECT_THAT(shownTags(bubble(3)), ElementsAre(wish));
        // Each wish has two pictures, 2w - 1 and 2w, so wish 2 may show number 3 or 4.
        EXPECT_THAT(bubble(2).firstChild<Sprite>().picture(),
                    AnyOf(numberedPicture(folder, 2 * wish - 1), numberedPicture(folder, 2 * wish)));
        seen.emplace(customer, wish);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(HallTest, ABubbleOnItsWayOutCannotBeTapped) {
    playTo(STEP_DATING_DUIHUA_HELLO);
    game().tap(bubble(1));
    game().tap(bubble(1));
    EXPECT_EQ(audio().count("t_diannei/dianduihuakuang.mp3"), 1);
}

TEST_F(HallTest, TwoFingersOnTheWishOpenOnePopup) {
    playTo(STEP_DATING_DUIHUA_FENGGE);
    game().press(Game::centerOf(bubble(2)), 0);
    // The second finger lands while the first is still down, so both bubbles are held before
    // either is let go.
    game().press(Game::centerOf(bubble(3)), 1);
    game().release(0);
    game().release(1);
    EXPECT_EQ(audio().count("caidanchu.mp3"), 1);
}

TEST_F(HallTest, TheFirstStyleChosenLeadsToItsWorkshop) {
    for (const auto& [style, workshop] : {std::pair{FENGGE_TIANMEI, SCENE_TIANMEI},
                                          {FENGGE_GETE, SCENE_GETE},
                                          {FENGGE_GUDIAN, SCENE_GUDIAN}}) {
        playTo(STEP_DATING_XUANZE);
        const Node& cards = Game::get<DaTingXuanZeView>().ui().child("xuanze");
        // Lands beside the cards and must not use up the one choice.
        game().tap({340, 5});
        game().tap(*cards.findByTag(style));
        // Picks another card, as 1 leads to 2, 2 to 3 and 3 to 1. It comes after the choice and
        // must change neither style nor workshop.
        game().tap(*cards.findByTag(style % 3 + 1));
        game().wait(1);
        EXPECT_EQ(Game::scene(), workshop);
        EXPECT_EQ(DataManager::getInstance().getFengGe(), style);
    }
}

TEST_F(HallTest, HomeJustAfterChoosingAStyleStillLeadsHome) {
    playTo(STEP_DATING_XUANZE);
    game().tap(Game::get<DaTingXuanZeView>().ui().child("xuanze").firstChild());
    game().tap(*ButtonLayer::getInstance().setOnItem);
    // Lets the fan open while the change to the workshop is still pending.
    game().wait(0.7f);
    game().tap(*ButtonLayer::getInstance().homeItem);
    ASSERT_EQ(Game::scene(), SCENE_HOME);
    // Long enough for a workshop change left over from the card to show itself.
    game().wait(3);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
}

}  // namespace
}  // namespace boutique
