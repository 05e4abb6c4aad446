/*
 * Dresses a customer, sets her wish and lets the scoring scene run, then checks the points, the
 * badges, the stars and the way on to the next scene. The outfit and the wish go in through
 * DataManager and the score comes back the same way. The next button marks the end of the count: a
 * tap on it brings the stars in an overlay, whose own next button leads on.
 */
#include "scenes/scoring/PingFenEndView.h"
#include "scenes/scoring/PingFenView.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "shell/PrintScreenView.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// Nothing of it suits any wish unless it is given.
struct Outfit {
    int hair = 0, earrings = 0, necklace = 0, headWear = 0, dress = 0, handHeld = 0, shoes = 0;
};

class ScoringTest : public GameTest {
protected:
    static Node& ui() { return Game::get<PingFenView>().ui(); }
    static Node& nextButton() { return *ButtonLayer::getInstance().nextItem; }

    /// The outfit is chosen after she has been dressed, because some of its numbers have no picture.
    void begin(FENGGE wish, const Outfit& outfit) {
        const auto choose = [](const Outfit& chosen) {
            DataManager& data = DataManager::getInstance();
            data.setZhuangBanTouFa(chosen.hair);
            data.setZhuangBanErHuan(chosen.earrings);
            data.setZhuangBanXiangLian(chosen.necklace);
            data.setZhuangBanTouShi(chosen.headWear);
            data.setFengGe(chosen.dress);
            data.setZhuangBanShouChi(chosen.handHeld);
            data.setZhuangBanXieZi(chosen.shoes);
        };
        // Puts on numbers that do have pictures for the jump. The outfit to be scored and the wish
        // replace them after it, so the order of these four calls matters.
        choose({.hair = 1, .dress = 1, .shoes = 1});
        jumpTo(SCENE_PINGFEN);
        choose(outfit);
        DataManager::getInstance().setGuKeFengGe(wish);
    }

    // The long default frame keeps the many runs short. The loop ends when the next button
    // appears, and 1000 frames bound it if that never happens.
    int score(FENGGE wish, const Outfit& outfit, Duration frame = std::chrono::milliseconds(370)) {
        begin(wish, outfit);
        for (int frames = 0; frames < 1000 && !nextButton().isVisible(); ++frames)
            game().frame(frame);
        return DataManager::getInstance().getFen();
    }
};

TEST_F(ScoringTest, EveryItemScoresForItsOwnStyleOnly) {
    using Items = std::set<int>;
    const Items first{1, 2, 3, 4}, middle{5, 6, 7, 8}, last{9, 10, 11, 12};
    // The pointer to member lets one loop fill each field of Outfit in turn. The shares 14, 10,
    // 10, 10, 30, 14 and 12 add up to 100.
    const struct {
        int Outfit::*choice;
        int share;
        Items sweet, gothic, classical;
    } checks[] = {
        {&Outfit::hair, 14, first, last, middle},
        {&Outfit::earrings, 10, first, {6, 7, 8, 9}, {5, 10, 11, 12}},
        {&Outfit::necklace, 10, {1, 2, 3, 6}, {4, 5, 8, 9}, {7, 10, 11, 12}},
        {&Outfit::headWear, 10, first, last, middle},
        {&Outfit::dress, 30, {1}, {2}, {3}},
        {&Outfit::handHeld, 14, first, last, middle},
        {&Outfit::shoes, 12, first, last, middle},
    };
    for (const FENGGE wish : {FENGGE_TIANMEI, FENGGE_GETE, FENGGE_GUDIAN}) {
        for (const auto& check : checks) {
            const Items suiting[] = {check.sweet, check.gothic, check.classical};
            // Zero stands for nothing chosen and must earn nothing. Dresses above 3 are in no set,
            // so they must earn nothing either.
            for (int item = 0; item <= 12; ++item) {
                Outfit outfit;
                outfit.*check.choice = item;
                // Wishes count from 1, hence the subtraction. Wish 3 with earrings 5 looks in the
                // classical set, finds 5 and expects 10; the same earrings for wish 1 expect 0.
                EXPECT_EQ(score(wish, outfit), suiting[wish - 1].contains(item) ? check.share : 0)
                    << "wish " << wish << ", check " << &check - checks << ", item " << item;
            }
        }
    }
}

TEST_F(ScoringTest, SharesAddUpExactlyAndPinTheirBadges) {
    // The second case has 14 + 10 + 30 + 14 + 12 = 80 points, but its earrings alone do not earn
    // the zhuangrong badge. The last shows the same for a necklace: 10 points and no badge.
    const struct {
        Outfit outfit;
        int score;
        std::vector<std::string> badges;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, 100, {"toufa", "zhuangrong", "yifu", "shouchi", "xiezi"}},
        {{.hair = 1, .earrings = 1, .dress = 1, .handHeld = 1, .shoes = 1},
         80,
         {"toufa", "yifu", "shouchi", "xiezi"}},
        {{.hair = 1, .handHeld = 1, .shoes = 1}, 40, {"toufa", "shouchi", "xiezi"}},
        {{.necklace = 1}, 10, {}},
    };
    for (const auto& [outfit, expected, badges] : cases) {
        // Runs at the normal frame length, so the total has to be exact when the points are added
        // in small steps as well.
        EXPECT_EQ(score(FENGGE_TIANMEI, outfit, Game::kFrame), expected);
        EXPECT_EQ(ui().child<LoadingBar>("jindu/bar").percent(), expected);
        std::vector<std::string> pinned;
        for (const Node& badge : ui().child("pingfen").children()) {
            if (badge.isVisible()) pinned.push_back(badge.name());
        }
        EXPECT_THAT(pinned, ElementsAreArray(badges));
        EXPECT_THAT(audio().loops, IsEmpty());
    }
}

TEST_F(ScoringTest, WithoutAMatchItIsOverInFourAndAHalfSecondsAndNoPhotoIsTakenEarly) {
    begin(FENGGE_GETE, {});
    // Tapped while the scoring is still running; no print view may come of it.
    game().tap(ui().child("paizhao"));
    game().wait(3.9f);
    EXPECT_FALSE(nextButton().isVisible());
    game().wait(0.1f);
    EXPECT_TRUE(nextButton().isVisible());
    EXPECT_EQ(audio().count("lizilingling.mp3"), 0);
    EXPECT_EQ(Game::find<PrintScreenView>(), nullptr);
}

TEST_F(ScoringTest, EveryTwentyPointsEarnAStarWhichTakesItsSlot) {
    // The number of stars is points / 20 + 1 with a limit of 5: 19 gives 1, 20 gives 2, 79 gives
    // 4, and 100 would give 6 but stays at 5.
    for (const auto& [points, stars] : {std::pair{0, 1}, {19, 1}, {20, 2}, {79, 4}, {80, 5}, {100, 5}}) {
        score(FENGGE_GETE, {});
        // Replaces the score after the count has ended and before the tap that brings the stars,
        // so any number can be tried without finding an outfit for it.
        DataManager::getInstance().setFen(points);
        game().tap(nextButton());
        game().wait(3);
        const Node& overlay = Game::get<PingFenEndView>().ui();
        for (const Node& star : overlay.child("xing").children()) {
            // Stars and grey slots are matched by tag. Of each pair exactly one is visible, and a
            // star that has landed lies on its slot.
            const Node& slot = *overlay.child("xing_hui").findByTag(star.tag());
            EXPECT_EQ(star.isVisible(), star.tag() <= stars) << points;
            EXPECT_NE(slot.isVisible(), star.isVisible()) << points;
            EXPECT_NEAR((Game::centerOf(star) - Game::centerOf(slot)).length(), 0, 0.01);
        }
        EXPECT_THAT(audio().loops, IsEmpty());
        // Removes the overlay, so the next round does not find the old stars.
        UiLayer::getInstance().removeAllChildren();
    }
}

TEST_F(ScoringTest, TheStarsCoverTheBarAndCanBeLeftWhileTheyFly) {
    score(FENGGE_GETE, {.hair = 1, .dress = 1, .shoes = 1});
    game().tap(nextButton());
    game().wait(0.6f);
    // Aimed at the bar under the overlay. The home button staying hidden shows that the tap did
    // not open the fan.
    game().tap(*ButtonLayer::getInstance().setOnItem);
    game().wait(0.4f);
    EXPECT_FALSE(ButtonLayer::getInstance().homeItem->isVisible());

    // Only a second after the stars were called, so leaving must also end their sounds and take
    // the overlay away.
    game().tap(Game::get<PingFenEndView>().ui().child("next"));
    game().waitForScene(SCENE_JIEZHANG);
    EXPECT_EQ(Game::find<PingFenEndView>(), nullptr);
    EXPECT_THAT(audio().loops, IsEmpty());
}

TEST_F(ScoringTest, StarsThatComeOverAnOpenFanHideItAndTheirNextStillLeadsOn) {
    score(FENGGE_GETE, {.hair = 1, .dress = 1, .shoes = 1});
    const ButtonLayer& bar = ButtonLayer::getInstance();
    game().tap(*bar.setOnItem);
    game().wait(0.5f);
    // The bar's buttons are asked before its open fan.
    game().tap(nextButton());
    game().wait(0.6f);
    ASSERT_NE(Game::find<PingFenEndView>(), nullptr);
    // The fan is still open underneath, so being covered is what keeps it out of reach, not being
    // hidden.
    ASSERT_TRUE(bar.setOffItem->isShown());
    EXPECT_TRUE(Robot::isCovered(*bar.setOffItem));
    EXPECT_FALSE(Robot::isCovered(Game::get<PingFenEndView>().ui().child("next")));

    // The robot has to find its way past the covered fan, and the change of scene then closes it.
    robot().playTo(SCENE_JIEZHANG);
    EXPECT_FALSE(bar.setOffItem->isVisible());
}

}  // namespace
}  // namespace boutique
