/*
 * Follows the counter that decides when the hall asks for a review, and what the answers leave in
 * the store. Entering a working scene adds one, entering the hall adds nothing, and from 3 on the
 * hall brings the prompt unless it was confirmed before. Putting it off sets the count back to 0;
 * confirming keeps the count but stores a lasting flag.
 */
#include "engine/files/Store.h"
#include "promotion/review/PingLunManager.h"
#include "promotion/review/PingLunView.h"
#include "shell/LanguageManager.h"
#include "shell/LocalManager.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

class ReviewPromptTest : public GameTest {
protected:
    void work(int scenes) {
        for (int count = 0; count < scenes; ++count) {
            jumpTo(SCENE_XIFA);
        }
    }

    bool hallAsks() {
        jumpTo(SCENE_DATING);
        game().wait(2);
        return Game::find<PingLunView>() != nullptr;
    }

    void answer(const char* button) {
        const Vec2 point = Game::centerOf(Game::get<PingLunView>().ui().child(button));
        game().tap(point);
        // The second tap at the same point must not count as another answer. The point is taken
        // beforehand because the prompt may be gone by then.
        game().tap(point);
        game().wait(0.6f);
        EXPECT_FALSE(Game::find<PingLunView>());
    }

    /// Leaves the counters with no more than the store knows.
    void restart() {
        // Memory is wiped first, so that whatever the counters hold after readLocal() came from
        // the store.
        review.setChuXianLevel(0);
        review.setIsPingFen(false);
        LocalManager::getInstance().readLocal();
    }

    PingLunManager& review = PingLunManager::getInstance();
};

TEST_F(ReviewPromptTest, TheFirstVisitCountsFiveAndBringsIt) {
    game();
    robot().playTo(SCENE_JIEZHANG);
    EXPECT_EQ(review.getChuXianLevel(), 5);
    robot().playUntil([] { return Game::find<PingLunView>() != nullptr; });
    EXPECT_EQ(Game::scene(), SCENE_DATING);
    EXPECT_EQ(review.getChuXianLevel(), 5);
    // The default of -1 comes back, so counting alone has written nothing.
    EXPECT_EQ(store().getInt("pinglun_chuxianlevel", -1), -1);
}

TEST_F(ReviewPromptTest, PutOffItComesBackAfterThreeMoreScenes) {
    // The second round shows that the count began again at 0: two scenes are too few, the third is
    // enough.
    for (const char* button : {"quxiao", "close"}) {
        work(2);
        EXPECT_FALSE(hallAsks());
        work(1);
        ASSERT_TRUE(hallAsks());
        answer(button);
        EXPECT_EQ(store().getInt("pinglun_chuxianlevel", -1), 0);
        EXPECT_FALSE(store().getBool("pinglun_ispingfen", true));
    }
    EXPECT_EQ(host().count("onCommon"), 0);
}

TEST_F(ReviewPromptTest, ConfirmedItOpensTheStoreOnceAndNeverComesBack) {
    work(4);
    ASSERT_TRUE(hallAsks());
    answer("queren");
    EXPECT_EQ(host().count("onCommon"), 1);
    restart();
    // A count of 4 would be enough to ask, so it is the stored flag that keeps the prompt away.
    EXPECT_EQ(review.getChuXianLevel(), 4);
    EXPECT_FALSE(hallAsks());
}

TEST_F(ReviewPromptTest, ItKeepsTouchesFromTheHall) {
    work(3);
    ASSERT_TRUE(hallAsks());
    game().wait(2);
    const std::string before = Robot::situation();
    const size_t sounds = audio().played.size();
    for (const Vec2 point : {Vec2{50, 1160}, {340, 700}, {450, 900}, {340, 50}}) {
        game().tap(point);
    }
    game().wait(1);
    EXPECT_EQ(Robot::situation(), before);
    EXPECT_EQ(audio().played.size(), sounds);
}

TEST_F(ReviewPromptTest, ItIsLetteredInChineseOrElseInEnglish) {
    game();
    for (const auto& [language, stem] :
         {std::pair{LANGUAGE_ZHONGWEN, "t_pingfen/w_zhongwen_"}, {LANGUAGE_RIYU, "t_pingfen/w_yingwen_"}}) {
        // The language has to be set before the prompt is made, which has its pictures as soon as
        // it is created.
        LanguageManager::getInstance().setCurrentLanguage(language);
        const auto prompt = create<PingLunView>();
        EXPECT_EQ(prompt->ui().sprite("biaoti").picture(), numberedPicture(stem, 1));
        EXPECT_EQ(prompt->ui().sprite("quxiao").picture(), numberedPicture(stem, 4));
    }
}

}  // namespace
}  // namespace boutique
