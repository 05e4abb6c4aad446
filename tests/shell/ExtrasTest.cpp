/*
 * Checks the card album, the daily board, the trophy shelf and the skeletal caterpillar on a
 * running game. The managers hold the progress and the views show it, so a test first changes a
 * manager, then opens a view and reads its nodes by name and tag. Game time is moved by hand,
 * which makes both animations and calendar days repeatable. Progress that must outlast a restart
 * is written by a child process and read back by the parent.
 */
#include <filesystem>

#include "engine/files/Store.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "shell/LocalManager.h"
#include "shell/extras/CollectionManager.h"
#include "shell/extras/CollectionViews.h"
#include "shell/extras/DailyManager.h"
#include "shell/extras/DailyView.h"
#include "shell/extras/DragonBonesManager.h"
#include "shell/extras/TrophyManager.h"
#include "shell/extras/TrophyViews.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;

constexpr int kDay = 24 * 60 * 60;
/// Noon on 10 January 2021 in Greenwich: no time zone is near a change of month or of daylight saving.
constexpr std::time_t kWinterDay = 1'610'280'000;

CollectionManager& collection() {
    return CollectionManager::getInstance();
}
DailyManager& daily() {
    return DailyManager::getInstance();
}
TrophyManager& trophies() {
    return TrophyManager::getInstance();
}

// The layer owns the new view, so the reference is good only until the view closes.
template <class View>
View& open() {
    return UiLayer::getInstance().emplace<View>();
}

// Throws instead of returning null, so a missing node ends the test with a message such as "there
// is no card 4".
Node& tagged(const Node& parent, const char* name, int tag) {
    if (Node* found = parent.findByTag(tag, name)) return *found;
    throw Stuck(std::string("there is no ") + name + ' ' + std::to_string(tag));
}

// Tags come in the order of the children, so ElementsAre checks that order too. A node counts as
// shown by its visible flag alone, even at opacity 0.
std::vector<int> shownTags(const Node& parent, const char* name) {
    std::vector<int> tags;
    for (const Node& child : parent.children(name)) {
        if (child.isVisible()) tags.push_back(child.tag());
    }
    return tags;
}

std::vector<int> takenDays() {
    std::vector<int> days;
    for (const auto [day, isTaken] : daily().days()) {
        if (isTaken) days.push_back(day);
    }
    return days;
}

// Fixes the clock by default, because the daily board depends on the calendar date.
class Extras : public GameTest {
protected:
    /// The title takes no touch but on its buttons, and starts nothing by itself.
    void start(const GameSetup& setup = {.startTime = kWinterDay}) {
        launch(setup);
        jumpTo(SCENE_HOME);
    }
};

TEST_F(Extras, AnUnknownIdGivesAnEmptyRecordAndWinsNothing) {
    start();
    EXPECT_THAT(collection().getCollect(12), FieldsAre(12, 1105, false));
    // Card 12 exists and card 13 does not: an unknown id comes back in a record that is otherwise
    // zero and not won.
    EXPECT_THAT(collection().getCollect(13), FieldsAre(13, 0, false));
    // Trophy 10 is unknown. Winning and moving it must neither store anything nor announce a new
    // trophy.
    trophies().openTrophy(10);
    trophies().changeTrophyPosition(10, 5, 5);
    EXPECT_THAT(trophies().getTrophy(10), FieldsAre(10, 0, 0, false));
    EXPECT_FALSE(trophies().getIsNewOpenTrophy());
}

TEST_F(Extras, TheAlbumShowsWonCardsAndLetsTwoOfThemSparkle) {
    start();
    for (int won = 0; won <= 5; ++won) {
        for (COLLECT_TYPE& card : collection().cards()) {
            // Sets the flag both ways, since the cards keep their state from round to round: with
            // won at 2, cards 1 and 2 are open and the rest are shut.
            card.open = card.id <= won;
        }
        CollectionView& album = open<CollectionView>();
        std::vector<int> sparkling;
        for (Node& card : album.ui().children("card")) {
            EXPECT_EQ(dynamic_cast<Sprite&>(card).picture(),
                      numberedPicture("collect/card_", card.tag() <= won ? card.tag() : 0));
            // Adds the card's tag once for each child node it has. A card with two children would
            // appear twice, and one without any not at all.
            sparkling.insert(sparkling.end(), card.children().size(), card.tag());
        }
        EXPECT_THAT(sparkling, AllOf(SizeIs(std::min(won, 2)), Each(Le(won))));
        // With two cards won both must sparkle, which shows that the album picks two different
        // cards and not the same one twice.
        if (won == 2) {
            EXPECT_THAT(sparkling, ElementsAre(1, 2));
        }
        // The next round needs a new album, as this one was built from the old flags.
        game().tap(album.ui().child("close"));
        ASSERT_FALSE(Game::find<CollectionView>());
    }
}

TEST_F(Extras, AWonCardIsEnlargedUntilTheNextTapEvenInASmallWindow) {
    start({.window = {320, 480}});
    // Ids start at 1 and the list at 0, so index 3 is card 4. Card 5 stays shut, and a tap on it
    // must enlarge nothing.
    collection().cards()[3].open = true;
    const Node& album = open<CollectionView>().ui();
    const Node& card = tagged(album, "card", 4);
    game().tap(tagged(album, "card", 5));
    EXPECT_FALSE(album.find("selectView"));

    game().tap(card);
    game().wait(0.6f);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(album.sprite("selectView").picture(), "collect/card_4.png");
    EXPECT_EQ(album.child("selectView").scale().x, 2);
    // The shade has to reach both opposite corners of the window, not just the area of the album.
    EXPECT_TRUE(album.child("huiceng").covers({}));
    EXPECT_TRUE(album.child("huiceng").covers(windowSize().at({1, 1})));

    // Neither tap closes the album, and the second does not hold the card up.
    game().tap(album.child("close"));
    game().wait(0.3f);
    game().tap(album.child("close"));
    game().wait(0.2f);
    ASSERT_TRUE(Game::find<CollectionView>());
    EXPECT_TRUE(card.isVisible());
    EXPECT_FALSE(album.find("selectView") || album.find("huiceng"));
    // Four taps were made in this test, but just one of them may click.
    EXPECT_EQ(audio().count("click_btn.mp3"), 1);
}

TEST_F(Extras, ANewCardFliesToTheHomeButtonAndTakesItsJingleAlong) {
    start(kWindows[2]);
    CollectCardView& view = open<CollectCardView>();
    view.addCollectCard(7);
    const Node& core = view.ui().child("core");
    EXPECT_EQ(core.firstChild<Sprite>().picture(), "collect/card_7.png");
    game().wait(3.9f);
    EXPECT_THAT(audio().loops, IsEmpty());

    // This makes 4.99 s in all, just before the view goes. The card is then over the home button
    // and the loop is running; 0.1 s later both must be gone.
    game().wait(1.09f);
    EXPECT_THAT(audio().loops, ElementsAre(Pair(_, "lizilingling.mp3")));
    EXPECT_TRUE(ButtonLayer::getInstance().homeItem->covers(core.worldPosition()));
    // The particles are a separate node, so they have to be moved along with the card.
    EXPECT_EQ(view.ui().child("particle").position(), core.position());
    game().wait(0.1f);
    EXPECT_FALSE(Game::find<CollectCardView>());
    EXPECT_THAT(audio().loops, IsEmpty());
}

TEST_F(Extras, TheDailyBoardMarksOneDayADayAndStartsOverAfterSeven) {
    start();
    for (size_t opening = 0; opening < 9; ++opening) {
        EXPECT_TRUE(daily().openDailyView());
        EXPECT_FALSE(daily().openDailyView());
        // The days are distinct, so n of them with none above n must be exactly 1 to n. Opening 6
        // gives 6 % 7 + 1 = 7 days, and opening 7 starts over with 1.
        EXPECT_THAT(takenDays(), AllOf(SizeIs(opening % 7 + 1), Each(Le(opening % 7 + 1))));
        // One day passes after each opening, so the nine openings fall on 10 to 18 January.
        game().spendInBackground(kDay);
    }
    // 31 days after the last opening it is the same day of February.
    game().spendInBackground(30 * kDay);
    EXPECT_FALSE(daily().openDailyView());
}

TEST_F(Extras, TheDailyViewStampsTheLatestDayAndClosesOnlyByItsButton) {
    start();
    const Node& blank = open<DailyView>().ui().child("daily");
    EXPECT_THAT(shownTags(blank, "flag"), IsEmpty());
    game().tap(blank.child("close"));
    ASSERT_FALSE(Game::find<DailyView>());

    // Marks the days directly, without the clock, so that day 2 is the latest when the view is
    // built.
    daily().openDaily(1);
    daily().openDaily(2);
    const Node& board = open<DailyView>().ui().child("daily");
    EXPECT_THAT(shownTags(board, "flag"), ElementsAre(1, 2));
    for (const Node& field : board.children("daily")) {
        EXPECT_EQ(field.child("today").isVisible(), field.tag() == 2);
        EXPECT_EQ(field.child("day").isVisible(), field.tag() != 2);
    }
    game().tap(board);
    ASSERT_TRUE(Game::find<DailyView>());
    EXPECT_EQ(tagged(board, "flag", 1).opacity(), 255);
    // Flag 2 already counts as visible but is still transparent, as its stamp is only now coming
    // down. Flag 1, from an earlier day, stands there from the start.
    EXPECT_EQ(tagged(board, "flag", 2).opacity(), 0);
    game().wait(0.8f);
    EXPECT_EQ(tagged(board, "flag", 2).opacity(), 255);
    EXPECT_EQ(tagged(board, "flag", 2).scale().x, 1);
}

TEST_F(Extras, ATrophyIsCelebratedOnceAndTheCelebrationTakesAllTouches) {
    start();
    trophies().openTrophy(4);
    // The trophy was won before the shelf existed. Opening the shelf is what brings up the
    // celebration as a view of its own.
    const Node& shelf = open<TrophyView>().ui();
    ASSERT_TRUE(trophies().getIsNewOpenTrophy());
    const Node& party = Game::get<TrophyOpenView>().ui();
    EXPECT_THAT(shownTags(party, "jiangbei"), ElementsAre(4));
    EXPECT_FALSE(party.child("guang").isVisible());
    game().wait(0.6f);
    EXPECT_TRUE(party.child("guang").isVisible());

    const Node& trophy = tagged(shelf, "jiangbei", 4);
    const Vec2 place = trophy.position();
    // A won trophy can normally be dragged, so if it stays put, the celebration on top has taken
    // the touch.
    game().drag(Game::centerOf(trophy), {500, 500});
    EXPECT_EQ(trophy.position(), place);

    game().wait(3.3f);
    EXPECT_FALSE(Game::find<TrophyOpenView>());
    // Winning the same trophy again must not announce it a second time.
    trophies().openTrophy(4);
    EXPECT_FALSE(trophies().getIsNewOpenTrophy());
}

TEST_F(Extras, OnlyWonTrophiesMoveAndTheFirstComesWithAHint) {
    start(kWindows[1]);
    trophies().openTrophy(1);
    const Node& shelf = open<TrophyView>().ui();
    EXPECT_THAT(shownTags(shelf, "jiangbei"), ElementsAre(1));
    EXPECT_THAT(shownTags(shelf, "jiangbeihui"), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    const Node& cup = tagged(shelf, "jiangbei", 1);
    const Vec2 home = cup.position();
    // Once the shelf is open, the record holds the same place as the node on the shelf, before any
    // drag.
    EXPECT_THAT(trophies().getTrophy(1), FieldsAre(1, home.x, home.y, true));

    game().drag(Game::centerOf(tagged(shelf, "jiangbeihui", 2)), {500, 500});
    EXPECT_THAT(trophies().getTrophy(2), FieldsAre(2, 0, 0, false));
    EXPECT_TRUE(EffectLayer::getInstance().find("move_head"));

    // It keeps its distance from the finger, and stays where the touch is cut off.
    game().press(shelf.toWorld(home + Vec2{20, 20}));
    // The finger took hold 20 to the right of and above the cup's position and that distance is
    // kept: 420.5 - 20 = 400.5 and 320.5 - 20 = 300.5. The record drops the fractions, giving 400
    // and 300.
    game().moveTo(shelf.toWorld({420.5f, 320.5f}));
    game().cancel();
    EXPECT_THAT(trophies().getTrophy(1), FieldsAre(1, 400, 300, true));
    EXPECT_FALSE(EffectLayer::getInstance().find("move_head"));
}

TEST_F(Extras, CardsTrophiesAndTheDailyBoardSurviveARestart) {
    // The process id keeps test runs at the same time apart. The name is made before the child
    // starts, so both processes use the same file.
    const std::string file = TempDir() + "boutique-extras-" + std::to_string(getpid());
    const GameSetup setup{.startTime = kWinterDay, .storeFile = file};
    const auto playFirstRun = [&] {
        start(setup);
        collection().cards()[2].open = true;
        // The flag above was set by hand, so the cards have to be written explicitly.
        LocalManager::getInstance().writeLocal_Collect();
        daily().openDailyView();
        game().spendInBackground(kDay);
        daily().openDailyView();
        trophies().openTrophy(2);
        game().drag(Game::centerOf(tagged(open<TrophyView>().ui(), "jiangbei", 2)), {200.5f, 150.5f});
        std::_Exit(0);
    };
    // Without a completed first run there is nothing to read back, so the test ends here on
    // failure.
    ASSERT_EXIT(playFirstRun(), ExitedWithCode(0), "");

    start(setup);
    std::filesystem::remove(file);
    EXPECT_TRUE(collection().getCollect(3).open);
    EXPECT_EQ(tagged(open<TrophyView>().ui(), "jiangbei", 2).position(), (Vec2{200, 150}));
    EXPECT_FALSE(trophies().getIsNewOpenTrophy());
    EXPECT_THAT(takenDays(), ElementsAre(1, 2));
    // The second run starts on 10 January again, so one day later it is the 11th, the date of the
    // first run's last opening. The stored date keeps the board shut.
    game().spendInBackground(kDay);
    EXPECT_FALSE(daily().openDailyView());

    // These key names are the format of saved progress. Renaming one would lose what players have
    // already stored under it.
    for (const char* key : {"collection3_open", "trophy2_open", "daily2_open"}) {
        EXPECT_TRUE(store().getBool(key, false)) << key;
    }
    for (const char* key : {"trophy2_x", "trophy2_y", "dailyTime"}) {
        EXPECT_GT(store().getInt(key, 0), 0) << key;
    }
}

TEST_F(Extras, TheCaterpillarCrawlsWithoutSlidingAndBlinks) {
    start();
    const Node& view =
        UiLayer::getInstance().add(DragonBonesManager::getInstance().getActionNodeFromDragonBones(
            "chongzi", ALIGN_CENTER, SCALE_SMALL, 0));
    const Node& body = view.child("chongzi_armature/body");
    const Node& foot = body.child("tail/foot");
    const Vec2 start = foot.worldPosition();
    game().wait(0.5f);
    const Vec2 planted = foot.worldPosition();
    EXPECT_GT(planted.x, start.x + 20);
    game().wait(0.4f);
    // The foot hangs on the tail and the body, so only its world position shows sliding. It swings
    // forward by more than 20 in the first half second, then has to stay within 1 while the body
    // moves on.
    EXPECT_LT((foot.worldPosition() - planted).length(), 1);

    const Node& blink = body.child("head/blink");
    game().waitUntil(
        "closed eyes", [&] { return blink.isVisible(); }, 4);
    game().waitUntil(
        "open eyes", [&] { return !blink.isVisible(); }, 0.5f);
}

TEST_F(Extras, ASkeletalViewIsPlacedLikeASceneFileAndStaysEmptyForAnUnknownName) {
    start({.window = {340, 1000}});
    DragonBonesManager& loader = DragonBonesManager::getInstance();
    // The window gives a scale of 0.5. The bottom place is 302.5 from the lower edge and the top
    // one 1000 - 697.5 = 302.5 from the upper, while ALIGN_RIGHT_TOP leaves the view at the
    // origin.
    const std::pair<ALIGNTYPE, Vec2> places[] = {{ALIGN_CENTER, {170, 500}},
                                                 {ALIGN_CENTER_BOTTOM, {170, 302.5f}},
                                                 {ALIGN_CENTER_TOP, {170, 697.5f}},
                                                 {ALIGN_RIGHT_TOP, {0, 0}}};
    for (const auto& [align, place] : places) {
        const auto view = loader.getActionNodeFromDragonBones("chongzi", align, SCALE_SMALL, 1);
        EXPECT_EQ(view->position(), place) << align;
        EXPECT_EQ(view->scale().x, 0.5f);
    }
    EXPECT_THAT(loader.getActionNodeFromDragonBones("moth", ALIGN_CENTER, SCALE_SMALL, 1)->children(),
                IsEmpty());
    // An unknown name gives an empty node and one report. The exchange takes that expected report
    // out of the list while checking it.
    EXPECT_THAT(std::exchange(game().problems(), {}), ElementsAre(HasSubstr("moth")));
}

}  // namespace
}  // namespace boutique
