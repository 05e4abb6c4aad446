/*
 * Plays the hair-washing scene through simulated touches: a robot brings the game to a wanted
 * step, then a test presses a tool, scrubs, lets go and reads back the step, the spots, the dialog
 * and the recorded sounds. The step held by XiFaView is what most checks compare. A tool has to be
 * pressed before the hair is scrubbed, and the step moves on at the release, not during the
 * scrubbing. The dialog is a view of its own that is gone once it has been dismissed.
 */
#include "scenes/hairwash/Spots.h"
#include "scenes/hairwash/XiFaDuiHuaView.h"
#include "scenes/hairwash/XiFaView.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "support/GameTest.h"
#include "support/robot/Salon.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The static helpers ask Game for the view on every call instead of keeping a reference, so they
// stay usable after a scene change. They return references, so the view has to exist at that
// moment.
class HairWash : public GameTest {
protected:
    /// Plays until the step has been laid out and has settled.
    void reach(GAME_STEP wanted) {
        // Jumps only from another scene, so a test can call this for one step after another and go
        // on with the same wash.
        if (Game::scene() != SCENE_XIFA) jumpTo(SCENE_XIFA);
        robot().playTo(wanted);
        game().wait(1);
    }
    // Leaves the finger down, so the caller has to release or cancel it. A tool must be on offer,
    // because the result is dereferenced.
    void pickUpTool() { game().press(Game::centerOf(*offeredWashingTool())); }

    static Node& ui() { return Game::get<XiFaView>().ui(); }
    static GAME_STEP step() { return Game::get<XiFaView>().currentStep; }
    static Node& dialog() { return Game::get<XiFaDuiHuaView>().ui(); }
    static std::string speech() { return dialog().child("duihua").firstChild<Label>().text(); }
    // Takes a plain function pointer, which fits spots::isPending and its like but not a lambda
    // with captures.
    static auto count(const char* group, bool (*test)(const Node&)) {
        return std::ranges::count_if(ui().child(group).children(), test);
    }
};

/// The usual windows, and one smaller than the design, where a tool's reach shrinks twice over.
const GameSetup kWashWindows[] = {kWindows[0], kWindows[1], kWindows[2], {.window = {405, 720}}};

// The parameter is an index into kWashWindows, so the range below has to match the number of its
// entries.
class HairWashInWindow : public HairWash, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        launch(kWashWindows[GetParam()]);
        // Indexes 0 to 3 give customers 1, 2, 3 and 1 again, so each of the three is washed at
        // least once.
        DataManager::getInstance().setGuKe(GetParam() % 3 + 1);
    }
};

// Range leaves out its end, so this yields 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(, HairWashInWindow, testing::Range(0, 4));

TEST_P(HairWashInWindow, ScribblingOverTheHairFinishesEachTool) {
    // Listed in playing order. The pentou tool serves two steps, which is why the step and the
    // name are checked as a pair.
    const std::pair<GAME_STEP, const char*> tasks[] = {
        {STEP_XIFA_XIUFAGAO, "xiufagao"},      {STEP_XIFA_XIFASHUI, "xifashui"},
        {STEP_XIFA_PENTOU_XIFASHUI, "pentou"}, {STEP_XIFA_HUFASU, "hufasu"},
        {STEP_XIFA_PENTOU_HUFASU, "pentou"},   {STEP_XIFA_CHUIFENGJI, "chuifengji"},
    };
    for (const auto& [task, tool] : tasks) {
        SCOPED_TRACE(task);
        reach(task);
        ASSERT_EQ(offeredWashingTool()->name(), tool);
        pickUpTool();
        scrubHair(game());
        // A drop that jumps back to its place can slip between two rows.
        if (task == STEP_XIFA_CHUIFENGJI) scrubHair(game());
        EXPECT_EQ(step(), task) << "the tool is still held";
        game().release();
        // Relies on the order of GAME_STEP: the value after each tool step is the one that follows
        // its release, such as STEP_XIFA_BIAO_ANIMATE after STEP_XIFA_XIUFAGAO.
        ASSERT_EQ(step(), task + 1);
    }
    game().wait(1.5f);
    EXPECT_EQ(speech(), LanguageManager::getInstance().getInfo("xifa_2"));
    reach(STEP_XIFA_END);
    EXPECT_EQ(audio().count("guankajieshu.mp3"), 1);
    EXPECT_THAT(audio().loops, IsEmpty());
    EXPECT_EQ(offeredWashingTool(), nullptr);
    robot().playTo(SCENE_HUAZHUANG);
}

TEST_P(HairWashInWindow, TheDialogSpansTheWindowAndClosesFromItsEdge) {
    reach(STEP_XIFA_DUIHUA_START);
    game().wait(0.5f);
    const Rect veil = dialog().child("bg").worldBox();
    // The width and the centre together fix both side edges to within about a unit.
    EXPECT_NEAR(veil.size.width, windowSize().width, 1);
    EXPECT_NEAR(veil.center().x, windowSize().width / 2, 1);

    // One hundredth of the width from the left edge, far from the bubble's middle, to show that
    // the whole veil takes the tap.
    game().tap(windowSize().at({0.01f, 0.5f}));
    game().wait(1.5f);
    EXPECT_EQ(step(), STEP_XIFA_REN_CLICK);
}

TEST_F(HairWash, TheDialogTakesOneTapAndOnlyWhileItsBubbleStands) {
    jumpTo(SCENE_XIFA);
    // Waits for the step directly, because reach would add a second and the 1.1 seconds below
    // count from the start of this step.
    game().waitUntil("the manager", [] { return step() == STEP_XIFA_DUIHUA_START; });
    const Vec2 customer = Game::centerOf(ui().child("ren"));
    game().wait(1.1f);
    game().tap(customer);
    // The first tap came too early. Three seconds later the step and the first text are still
    // there, so the tap was dropped and not saved up.
    game().wait(3);
    ASSERT_EQ(step(), STEP_XIFA_DUIHUA_START);
    EXPECT_EQ(speech(), LanguageManager::getInstance().getInfo("xifa_1"));

    game().tap(customer);
    // Sent right after the tap that closes the dialog; the single sound below shows that it does
    // nothing.
    game().tap(customer);
    game().wait(3);
    EXPECT_EQ(audio().count("t_diannei/dianduihuakuang.mp3"), 1);
    EXPECT_EQ(step(), STEP_XIFA_REN_CLICK);
    EXPECT_EQ(Game::find<XiFaDuiHuaView>(), nullptr);
}

TEST_F(HairWash, ATapWhereTheHintPointsPicksTheCustomerOnce) {
    reach(STEP_XIFA_REN_CLICK);
    // A point away from the customer, which must leave the step as it is.
    game().tap(Vec2{20, 300});
    ASSERT_EQ(step(), STEP_XIFA_REN_CLICK);

    // Copied before the touch, because the hint is removed by it and the place is needed again for
    // the second tap.
    const Vec2 hint = EffectLayer::getInstance().child("click_head").worldPosition();
    // The finger goes down on the hint and comes up elsewhere, and the customer is still picked.
    game().drag(hint, {20, 300});
    EXPECT_EQ(step(), STEP_XIFA_HUFA_SHOW);
    EXPECT_EQ(EffectLayer::getInstance().find("click_head"), nullptr);

    game().tap(hint);
    game().wait(2);
    EXPECT_EQ(step(), STEP_XIFA_XIUFAGAO);
    EXPECT_EQ(audio().count("daojuchuxian.mp3"), 1) << "the cream comes once";
}

TEST_F(HairWash, AToolPutDownEarlyComesBackAndTheWorkIsKept) {
    reach(STEP_XIFA_XIUFAGAO);
    // Taken before any work, so it is the full number of spots. The sound count is cumulative,
    // hence the earlier plays are subtracted later.
    const auto all = count(spots::kCream, spots::isPending);
    const int soundsBefore = audio().count("doudou.mp3");
    pickUpTool();
    // This smaller scrub does only part of the hair; the rest is left for the second pick-up.
    scrubHair(game(), 1020, 900);
    game().cancel();
    game().wait(0.5f);
    ASSERT_EQ(step(), STEP_XIFA_XIUFAGAO);
    EXPECT_GT(count(spots::kCream, spots::isApplied), 0);
    ASSERT_NE(offeredWashingTool(), nullptr);

    pickUpTool();
    scrubHair(game());
    game().release();
    EXPECT_EQ(step(), STEP_XIFA_BIAO_ANIMATE);
    // Covers both strokes together: a spot done before the cancel must not sound again when the
    // second stroke passes over it.
    EXPECT_EQ(audio().count("doudou.mp3") - soundsBefore, all) << "each spot answers once";
    EXPECT_THAT(audio().loops, ElementsAre(Pair(testing::_, "biao.mp3")));
}

TEST_F(HairWash, MarksShowWhereEachToolHasStillToGo) {
    // Both conditions are needed, because a mark can be faded to nothing while it still counts as
    // shown.
    const auto isShown = [](const Node& mark) { return mark.isShown() && mark.opacity() > 0; };
    for (const auto& [task, group] : {std::pair{STEP_XIFA_XIUFAGAO, spots::kCream},
                                      {STEP_XIFA_XIFASHUI, spots::kFoam},
                                      {STEP_XIFA_HUFASU, spots::kSerum}}) {
        SCOPED_TRACE(task);
        reach(task);
        const NodeList spots = ui().child(group).children();
        // Marks and spots are paired by index, so both groups need the same size and the same
        // order.
        const NodeList marks = ui().child(std::string(group) + "_marks").children();
        ASSERT_EQ(marks.size(), spots.size());
        EXPECT_TRUE(std::ranges::all_of(marks, isShown));
        if (task == STEP_XIFA_XIFASHUI) {
            EXPECT_FALSE(
                std::ranges::any_of(ui().child(std::string(spots::kSerum) + "_marks").children(), isShown))
                << "the serum's marks wait for the serum";
        }

        pickUpTool();
        scrubHair(game(), 1020, 900);
        game().cancel();
        game().wait(0.5f);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            // A mark is visible exactly while its spot is pending, checked in both directions.
            EXPECT_EQ(isShown(marks[i]), spots::isPending(spots[i])) << "spot " << i;
            EXPECT_LT((marks[i].get().worldPosition() - spots[i].get().worldPosition()).length(), 0.5f)
                << "spot " << i;
        }
        // Without spots of both kinds the loop above would have tested only one side of the rule.
        EXPECT_GT(count(group, spots::isPending), 0);
        EXPECT_GT(count(group, spots::isApplied), 0);
    }
}

TEST_F(HairWash, TheShowerAndTheDryerSoundOnlyWhileHeld) {
    for (const auto& [task, sound] :
         {std::pair{STEP_XIFA_PENTOU_XIFASHUI, "pentou.mp3"}, {STEP_XIFA_CHUIFENGJI, "chuifengji.mp3"}}) {
        reach(task);
        // Both ways of putting the tool down must stop the loop. No hair is scrubbed, so the step
        // stays and the tool can be picked up again.
        for (const bool isCancelled : {false, true}) {
            pickUpTool();
            EXPECT_THAT(audio().loops, ElementsAre(Pair(testing::_, sound)));
            isCancelled ? game().cancel() : game().release();
            EXPECT_THAT(audio().loops, IsEmpty());
            game().wait(0.5f);
            EXPECT_EQ(step(), task);
        }
    }
}

TEST_F(HairWash, DropsKeepDrippingFromTheirPlaceUntilTheyAreDried) {
    reach(STEP_XIFA_CHUIFENGJI);
    const Node& drop = ui().child(spots::kWetHair).firstChild();
    float lowest = drop.position().y;
    float highest = lowest;
    // Follows the drop during the wait, since its extremes fall between the start and the end.
    game().onFrame = [&] {
        lowest = std::min(lowest, drop.position().y);
        highest = std::max(highest, drop.position().y);
    };
    game().wait(10);
    // Ends the measurement, so that the drying below cannot widen the range.
    game().onFrame = nullptr;
    EXPECT_NEAR(highest - lowest, 100, 5);

    pickUpTool();
    scrubHair(game(), 1020, 850);
    game().release();
    // Gives a dried drop time to start falling again, which it must not do. Other drops are still
    // wet, so the step stays too.
    game().wait(2);
    EXPECT_EQ(drop.opacity(), 0);
    EXPECT_GT(count(spots::kWetHair, spots::isWet), 0);
    EXPECT_EQ(step(), STEP_XIFA_CHUIFENGJI);
}

TEST_F(HairWash, NextSkipsTheRestAndSilencesTheClock) {
    reach(STEP_XIFA_BIAO_ANIMATE);
    // Makes sure that the clock is running, or the silence at the end would prove nothing.
    ASSERT_THAT(audio().loops, testing::SizeIs(1));
    robot().tapNext();
    game().waitForScene(SCENE_HUAZHUANG);
    EXPECT_THAT(audio().loops, IsEmpty());
}

}  // namespace
}  // namespace boutique
