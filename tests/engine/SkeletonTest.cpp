/*
 * Writes armature and atlas files, builds an armature from them and checks where its parts appear,
 * how its animations move the bones and what is reported for bad input. The constructor saves the
 * atlas picture, then build() puts both JSON files in place and reads them with a new factory, so
 * no case inherits data from another. Time passes through play() of the fixture, after which the
 * tests read pixels or node positions.
 */
#include "Fixture.h"
#include "engine/skeleton/ArmatureFactory.h"

namespace engine {
namespace {

using namespace testing;

/// The red top half and the green bottom half of an atlas of 20 × 20.
constexpr const char* kAtlas = R"({ "picture": "arm.png", "parts": [
    { "name": "red", "box": [0, 0, 20, 10], "pivot": [0, 10] },
    { "name": "green", "box": [0, 10, 20, 10], "pivot": [0, 0] } ] })";

// The bone "lower" hangs at x 20 of "upper", so its rest place in the world is (70, 100). "drop"
// turns the parent by 90 degrees in a second, and "reach" shifts the child by 10.
constexpr const char* kArmatures = R"({ "armatures": [ {
    "name": "arm",
    "bones": [ { "name": "upper", "part": "red", "position": [50, 100], "bones": [
        { "name": "lower", "part": "green", "position": [20, 0] } ] } ],
    "animations": [
        { "name": "drop", "duration": 1, "tracks": [
            { "node": "upper", "property": "rotation", "keys": [[0, 0], [1, 90]] } ] },
        { "name": "reach", "duration": 1, "tracks": [
            { "node": "upper/lower", "property": "offset", "keys": [[0, [0, 0]], [1, [10, 0]]] } ] } ] } ] })";

class Skeleton : public WindowTest {
protected:
    Skeleton() {
        Image atlas(20, 20, kGreen);
        // 200 pixels are the first 10 rows of 20.
        std::ranges::fill(atlas.pixels().first(200), kRed);
        EXPECT_TRUE(atlas.save(pathOf("arm.png")));
    }

    std::shared_ptr<Armature> build(const char* armatures, const char* atlas, const char* name = "arm") {
        put("arm_ske.json", armatures);
        put("arm_tex.json", atlas);
        ArmatureFactory factory;
        factory.loadArmatures("arm_ske.json");
        factory.loadAtlas("arm_tex.json");
        return factory.build(name);
    }
};

TEST_F(Skeleton, BonesShowTheirPartsAtThePivotAndCarryTheirChildren) {
    Armature& arm = scene().add(build(kArmatures, kAtlas));
    // The pivot (0, 10) is the lower left corner of the red box, which therefore covers x 50 to 70
    // and y 100 to 110. The green one hangs from its upper left corner and covers x 70 to 90 and y
    // 90 to 100.
    EXPECT_EQ(shownAt(60, 105), kRed);
    EXPECT_EQ(shownAt(80, 95), kGreen);
    EXPECT_EQ(shownAt(60, 95), kBlack);

    arm.play("drop", 1);
    play(0.5);
    EXPECT_NEAR(arm.child("upper").rotation(), 45, 0.01);
    play(0.5);
    // Turned clockwise by 90 degrees, the red part covers x 50 to 60 and y 80 to 100. The child's
    // origin has swung to (50, 80), with its part to the left and below.
    EXPECT_EQ(shownAt(55, 90), kRed);
    EXPECT_EQ(shownAt(45, 70), kGreen);
}

TEST_F(Skeleton, AnAnimationRunsItsCountFromTheRestPoseAndZeroIsForEver) {
    Armature& arm = scene().add(build(kArmatures, kAtlas));
    const Node& lower = arm.child("upper/lower");
    arm.play("reach", 2);
    play(1.5);
    // Halfway through the second run the offset is 5, added to the rest position of 20. The runs
    // do not accumulate.
    EXPECT_THAT(lower.position(), IsNear(Vec2{25, 0}));
    play(0.7);
    EXPECT_THAT(lower.position(), IsNear(Vec2{30, 0}));
    EXPECT_FALSE(arm.hasActions());

    arm.play("drop", Armature::kForever);
    play(0.5);
    EXPECT_THAT(lower.position(), IsNear(Vec2{20, 0}));
    arm.play("reach", Armature::kForever);
    play(100.5);
    // Starting "reach" has put the rotation left by "drop" back to 0; otherwise the child would
    // not lie level with its parent at 50 + 20 + 5.
    EXPECT_THAT(lower.worldPosition(), IsNear(Vec2{75, 100}));
}

TEST_F(Skeleton, WhatIsDamagedOrUnknownGivesNothingAndIsNamedOnce) {
    const struct {
        const char* armatures;
        const char* atlas;
        const char* name;
        const char* culprit;
    } cases[] = {
        {R"({ "armatures": [ {)", kAtlas, "arm", "arm_ske.json"},
        {R"({ "armatures": 7 })", kAtlas, "arm", "arm_ske.json"},
        {kArmatures, "", "arm", "arm_tex.json"},
        {kArmatures, R"({ "picture": "lost.png", "parts": [] })", "arm", "lost.png"},
        {kArmatures, R"({ "picture": "arm.png", "parts": [ { "name": "red" } ] })", "arm", "green"},
        {kArmatures, kAtlas, "leg", "leg"},
    };
    for (const auto& [armatures, atlas, name, culprit] : cases) {
        EXPECT_EQ(build(armatures, atlas, name), nullptr) << culprit;
        // Exactly one report is allowed, so a file that fails to load must not lead to a second
        // complaint about the armature or part it lacks.
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr(culprit)));
    }
    EXPECT_FALSE(build(kArmatures, kAtlas)->play("juggle", 1));
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("juggle")));
}

TEST_F(Skeleton, AnAnimationIsReadWithItsFileSoThatABadTrackIsNamedBeforeItPlays) {
    put("arm_ske.json", R"({ "armatures": [ { "name": "arm", "bones": [ { "name": "upper" } ],
        "animations": [ { "name": "wobble", "duration": 1, "tracks": [
            { "node": "upper", "property": "wobbliness", "keys": [[0, 0], [1, 9]] } ] } ] } ] })");
    ArmatureFactory factory;
    factory.loadArmatures("arm_ske.json");
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("wobbliness")));

    const auto armature = factory.build("arm");
    ASSERT_NE(armature, nullptr);
    EXPECT_TRUE(armature->play("wobble", 1));
    EXPECT_THAT(takeReports(), IsEmpty());
}

}  // namespace
}  // namespace engine
