/*
 * Drives the hint, effect and particle managers and inspects what they leave on the effect layer.
 * Hints and particles are looked up or counted there, whereas the tool effects act on the node
 * they are given. Time is advanced with wait(), so the durations of the animations are part of
 * what is checked.
 */
#include "framework/FrameworkTest.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/HeadManager.h"
#include "framework/effects/ParManager.h"

namespace boutique {

using namespace engine;

namespace {

using testing::IsEmpty;

class EffectsTest : public FrameworkTest {
protected:
    HeadManager& hints = HeadManager::getInstance();
    EffectManager& effects = EffectManager::getInstance();
    ParManager& particles = ParManager::getInstance();
};

TEST_F(EffectsTest, HintsPointAtTheirTargetsAndATapHintStandsAlone) {
    Node& group = show<Node>();
    group.setPosition({10, 20});
    Node& target = addSquare(group, "target", {100, 100});
    // With its corner at (110, 120) and a scale of 2, the target covers the world up to (310,
    // 320). The first hint sits 50 inside the lower left corner, the right one at the middle of
    // the edge x 310.
    target.setAnchor({0, 0});
    target.setScale(2);

    hints.addGuideHead(target, HEADPOSITION_LEFTBOTTOM);
    EXPECT_THAT(onEffectLayer("tishiquan_head")->position(), IsAt(160, 170));
    hints.addParticleGuideHead(target, 1);
    hints.addMoveHead(target, target);
    hints.addMoveHead(target, Vec2{});
    hints.addClickHead(target, HEADPOSITION_RIGHT);
    EXPECT_THAT(onEffectLayer("click_head")->position(), IsAt(310, 220));
    hints.addClickHead(target, HEADPOSITION_CENTER);
    EXPECT_THAT(onEffectLayer("click_head")->position(), IsAt(210, 220));
    // One child is left: a click hint has cleared the hints before it, including the earlier click
    // hint.
    EXPECT_EQ(EffectLayer::getInstance().children().size(), 1u);
}

TEST_F(EffectsTest, AParkedDragHintReturnsWithItsNextRun) {
    hints.addMoveHead(Vec2{100, 100}, Vec2{500, 500});
    Node& hand = *onEffectLayer("move_head");
    // An opacity of 1 marks the hand. It lasts until the next run begins at 3 s and sets 255
    // again.
    hand.setOpacity(1);
    game().wait(2.9f);
    EXPECT_EQ(hand.opacity(), 1);
    game().wait(0.1f);
    EXPECT_EQ(hand.opacity(), 255);
    EXPECT_THAT(hand.position(), IsAt(100, 100));
}

TEST_F(EffectsTest, AToolComesFromTheNearerSideAndRocksUntilItIsPressed) {
    // The window is 680 wide. From its middle, 340, a tool enters from the right at 340 + 680 =
    // 1020; just left of that, it enters from 339 - 680 = -341.
    for (const auto& [x, start] : {std::pair{340.f, 1020.f}, {339.f, -341.f}}) {
        Node& tool = addSquare(show<Node>(), "tool", {x, 100});
        effects.addToolEffect(tool);
        EXPECT_EQ(tool.position().x, start);
        game().wait(10);
        EXPECT_EQ(tool.position().x, x);
        // The tool is back in place after 10 s, so the action still running is the rocking, which
        // the press must end.
        EXPECT_TRUE(tool.hasActions());
        effects.playToFlatToInit(tool, 2, 3);
        game().wait(0.3f);
        EXPECT_THAT(tool.scale(), IsAt(2, 3));
        EXPECT_FALSE(tool.hasActions());
    }
}

TEST_F(EffectsTest, TheChangeOfSettingHidesTheWholeWindowInItsMiddleSecond) {
    addSquare(show<Node>(), "wall", {}).setPicture("loader/loading.png");
    stage().scene().children().back().get().setVisible(false);  // the ambient sparkle lies above everything
    effects.addZhuanChang();
    game().wait(1);
    const Image window = Game::snapshot();
    EXPECT_THAT(window.pixels(), testing::Each(Color{0, 0, 0, 255}));
}

TEST_F(EffectsTest, EveryPassingEffectCleansUpAfterItself) {
    Node& node = addSquare(show<Node>(), "node", {300, 600});
    particles.addHuanZhuangParticle(node, true);
    EXPECT_EQ(EffectLayer::getInstance().children().size(), 4u);
    particles.addHuanZhuangParticleErHuan(node, true, {}, {});
    // Both calls ask for sound, yet together they play it once.
    EXPECT_THAT(audio().played, testing::ElementsAre("huanzhuang.mp3"));

    for (int round = 0; round < 8; ++round) {  // enough to draw each of the three looks
        particles.addHuanZhuangParticle(node, true);
        particles.addHuanZhuangParticleErHuan(node, false, {0, 0}, {1, 1});
    }
    particles.addChuXianParticle(node);
    particles.addWanChengParticle(node, true);
    particles.addWanChengXiaoParticle(node, true);
    effects.addZhuanChang();
    effects.addPrintScreen();
    // Six seconds have to outlast the longest of the effects, since one remaining child fails the
    // test.
    game().wait(6);
    EXPECT_THAT(EffectLayer::getInstance().children(), IsEmpty());
}

}  // namespace
}  // namespace boutique
