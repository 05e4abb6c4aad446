/*
 * Checks how actions spend time on a node: when they start, where they end and in what order their
 * callbacks come, however long the frames are. The tests give actions to nodes, let time pass with
 * play, and then read the node's properties or the log that the callbacks wrote.
 */
#include "Fixture.h"

namespace engine {
namespace {

using namespace testing;

class Actions : public EngineTest {
protected:
    Node& node_ = scene().emplace<Node>();
};

TEST_F(Actions, WaitForTheStageAndGoOnWhileHidden) {
    const NodePtr waiting = create<Node>();
    // The five seconds off the stage use up none of this move, and the place set after them
    // becomes its start: half of 10 units from 100 gives 105.
    waiting->run(moveBy(1, {10, 0}));
    play(5);
    waiting->setPosition({100, 0});
    scene().add(waiting).setVisible(false);
    play(0.5);
    EXPECT_THAT(waiting->position(), IsNear(Vec2{105, 0}));
}

TEST_F(Actions, ReadTheirStartWhenTheyBeginAndEndExactlyOnTheirTarget) {
    // The steps take 1 + 4 × 0.3 = 2.2 seconds, and 2.5 are played. At 47 frames a second the ends
    // fall between frames, yet the last values must match with no rounding error left over from
    // the easing.
    node_.run(sequence(place({0.1f, 0}), moveTo(1, {10.1f, 0}),
                       moveTo(0.3f, {0.7f, 0.3f}, ease::exponentialOut), scaleTo(0.3f, 0.9f, ease::backOut),
                       rotateTo(0.3f, 33.3f), fadeTo(0.3f, 155)));
    play(0.5);
    EXPECT_THAT(node_.position(), IsNear(Vec2{5.1f, 0}));
    play(2, 47);
    EXPECT_EQ(node_.position(), (Vec2{0.7f, 0.3f}));
    EXPECT_EQ(node_.scale(), (Vec2{0.9f, 0.9f}));
    EXPECT_EQ(node_.rotation(), 33.3f);
    EXPECT_EQ(node_.opacity(), 155);
    EXPECT_FALSE(node_.hasActions());
}

TEST_F(Actions, AFadeShowsItsTargetOnlyAtItsEnd) {
    // Each fade covers a single step, so rounding to the nearest value would show the target from
    // halfway on.
    for (const int target : {254, 255}) {
        node_.run(fadeTo(1, target));
        play(0.999);
        EXPECT_NE(node_.opacity(), target);
        play(0.001);
        EXPECT_EQ(node_.opacity(), target);
    }
}

TEST_F(Actions, AHundredTicksTakeTheSameTimeAtAnyFrameRate) {
    for (const double framesPerSecond : {0.5, 7.0, 60.0, 144.0}) {
        // A hundred rounds of 0.07 take 7 seconds. At 0.5 frames a second one frame of 2 seconds
        // holds 28 whole rounds, so time left over from a round has to pass to the next.
        node_.run(repeat(100, sequence(delay(0.07f), call(noting("tick")))));
        play(6.999, framesPerSecond);
        EXPECT_EQ(log_.size(), 99) << framesPerSecond;
        play(0.001);
        EXPECT_EQ(takeLog().size(), 100) << framesPerSecond;
    }
}

TEST_F(Actions, TogetherLastsAsLongAsItsLongestAndPassesTheRestOn) {
    // A round lasts 0.025 seconds, as its delay does, so the second one ends at 0.05.
    node_.run(repeat(2, sequence(together(moveBy(0.01f, {1, 0}), delay(0.025f)), call(noting("round")))));
    play(0.049);
    EXPECT_EQ(log_.size(), 1);
    play(0.001);
    EXPECT_EQ(log_.size(), 2);
    EXPECT_EQ(node_.position(), (Vec2{2, 0}));
}

TEST_F(Actions, RotationTakesTheShortWayYetTwoHalfTurnsMakeAClockwiseTurn) {
    const struct {
        // From 10 to 350 is 20 degrees back, through 0. From 180 to 360 both ways are equally
        // long, and the clockwise one through 270 is taken.
        float from, to, halfway;
    } turns[] = {{10, 350, 0}, {350, 10, 0}, {720, -20, -10}, {0, 180, 90}, {180, 360, 270}};
    for (const auto [from, to, halfway] : turns) {
        node_.setRotation(from);
        node_.run(rotateTo(1, to));
        play(0.5);
        EXPECT_NEAR(std::remainder(node_.rotation() - halfway, 360), 0, 0.01) << from << " to " << to;
        node_.stopActions();
    }
}

TEST_F(Actions, AResetDueWhenAnEarlierFadeEndsLandsAfterIt) {
    for (const double framesPerSecond : {3.0, 60.0, 61.0}) {
        node_.run(sequence(delay(0.1f), fadeTo(0.2f, 0)));
        // Both fall due at 0.3 seconds. At 3 frames a second they land in one frame, where the
        // fade's final 0 must not overwrite the reset.
        scene().runAfter(0.3f, [this] { node_.setOpacity(255); });
        play(1, framesPerSecond);
        EXPECT_EQ(node_.opacity(), 255) << framesPerSecond;
    }
}

TEST_F(Actions, ALongFrameKeepsTheOrderOfWhatHappensOnDifferentNodes) {
    node_.runAfter(0.9f, noting("second"));
    scene().runAfter(0.1f, noting("first"));
    // A single step of a second holds both calls, so they have to run by due time and not node by
    // node.
    stage().advance(toDuration(1));
    EXPECT_THAT(log_, ElementsAre("first", "second"));
}

TEST_F(Actions, ACallbackCanStopItsOwnLoopByTagAndStartAnother) {
    const auto restart = [this] {
        // Stopping the loop from within also cancels the step after this call, so "old" is never
        // logged. The new call comes at 1 + 1 = 2 seconds, after the untagged one at 1.5, which
        // the tag spares.
        node_.stopActions(7);
        node_.runAfter(1, noting("new"));
    };
    node_.run(repeatForever(delay(1), call(restart), call(noting("old"))).tagged(7));
    node_.runAfter(1.5f, noting("untagged"));
    play(5);
    EXPECT_THAT(log_, ElementsAre("untagged", "new"));
}

TEST_F(Actions, AnEndlessLoopThatTakesNoTimeDoesNotHangTheFrame) {
    node_.run(repeatForever(call(noting("round"))));
    play(0);
    EXPECT_THAT(log_, Not(IsEmpty()));
}

TEST_F(Actions, ASplinePassesThroughItsPointsAtEvenTimes) {
    // Each leg gets one of the two seconds, though the second is about twice as long as the first.
    node_.run(moveThrough(2, {{0, 0}, {10, 50}, {100, 0}}));
    play(1);
    EXPECT_THAT(node_.position(), IsNear(Vec2{10, 50}));
    play(1);
    EXPECT_EQ(node_.position(), (Vec2{100, 0}));
}

}  // namespace
}  // namespace engine
