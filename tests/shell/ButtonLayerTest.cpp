/*
 * Plays the game through simulated taps and checks how the button bar and the sound manager
 * respond. Both are singletons shared with the scenes, so a test typically jumps to a scene, taps,
 * lets game time pass, then reads the buttons, the current scene or the recorded audio. The waits
 * matter because the buttons fly in and out.
 */
#include "shell/ButtonLayer.h"

#include "scenes/hall/DaTingView.h"
#include "shell/SoundManager.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonLayerTest : public GameTest {
protected:
    static ButtonLayer& bar() { return ButtonLayer::getInstance(); }

    // The half second lets the buttons finish their flight before a test taps one of them.
    void openFan() {
        game().tap(*bar().setOnItem);
        game().wait(0.5f);
    }
};

TEST_F(ButtonLayerTest, TheBarKeepsBelowANotchAndTakesNoTouchWhereItIsHidden) {
    launch(kWindows[1]);
    jumpTo(SCENE_HOME);
    openFan();
    // The bar is hidden on the title, so the tap in openFan() must hit nothing and make no sound.
    EXPECT_THAT(audio().played, IsEmpty());

    jumpTo(SCENE_DATING);
    EXPECT_FALSE(bar().nextItem->isShown() || bar().mapItem->isShown());
    const float margin = 10 * 0.8f * smallScale();
    EXPECT_NEAR(bar().setOnItem->worldBox().top(), 2400 - 96 - margin, 0.01);
    EXPECT_NEAR(bar().setOnItem->worldBox().left(), margin, 0.01);
}

TEST_F(ButtonLayerTest, ATapBesideTheOpenFanClosesItAndGoesNoFurther) {
    jumpTo(SCENE_DATING);
    robot().playTo(STEP_DATING_DUIHUA_HELLO);
    openFan();
    EXPECT_TRUE(bar().homeItem->isShown());

    DaTingView& hall = Game::get<DaTingView>();
    game().tap(hall.ui().child("duihua/duihua1"));
    game().wait(0.5f);
    EXPECT_FALSE(bar().homeItem->isShown());
    // The tap that closes the fan is swallowed, so the dialogue keeps its step until the same spot
    // is tapped again.
    EXPECT_EQ(hall.currentStep, STEP_DATING_DUIHUA_HELLO);
    game().tap(hall.ui().child("duihua/duihua1"));
    EXPECT_EQ(hall.currentStep, STEP_DATING_DUIHUA_FENGGE);
}

TEST_F(ButtonLayerTest, AFingerRestingOnTheBarLeavesTheSceneAndNextToOtherFingers) {
    jumpTo(SCENE_DATING);
    robot().playTo(STEP_DATING_DUIHUA_HELLO);
    DaTingView& hall = Game::get<DaTingView>();
    game().wait(0.5f);
    // Finger 1 stays down on the bar while another finger taps the hall. Its later release still
    // counts as a tap and opens the fan.
    game().press(Game::centerOf(*bar().setOnItem), 1);
    game().tap(hall.ui().child("duihua/duihua1"));
    EXPECT_EQ(hall.currentStep, STEP_DATING_DUIHUA_FENGGE);
    game().release(1);
    game().wait(0.5f);
    EXPECT_TRUE(bar().homeItem->isShown());

    jumpTo(SCENE_XIFA);
    game().press(Game::centerOf(*bar().mapItem), 1);
    game().tap(*bar().nextItem);
    // A cancelled press must not act as a tap, or the map would lead to SCENE_DATING instead of
    // SCENE_HUAZHUANG.
    game().cancel(1);
    game().waitForScene(SCENE_HUAZHUANG);
}

TEST_F(ButtonLayerTest, AButtonTappedInFlightStillReachesItsPlace) {
    jumpTo(SCENE_DATING);
    openFan();
    game().tap(*bar().setOffItem);
    // After 0.05 s the buttons are still moving, so the next tap hits one in flight. It has to act
    // once, and the button must still end up hidden.
    game().wait(0.05f);
    game().tap(*bar().commonItem);
    game().wait(1);
    EXPECT_EQ(host().count("showCommon"), 1);
    EXPECT_FALSE(bar().commonItem->isShown());
}

TEST_F(ButtonLayerTest, NextLeadsThroughAVisitAndHomeAndMapLeaveIt) {
    const std::pair<CURRENTSCENE, CURRENTSCENE> road[] = {
        {SCENE_TIANMEI, SCENE_XIFA},   {SCENE_GETE, SCENE_XIFA},           {SCENE_GUDIAN, SCENE_XIFA},
        {SCENE_XIFA, SCENE_HUAZHUANG}, {SCENE_HUAZHUANG, SCENE_ZHUANGBAN}, {SCENE_ZHUANGBAN, SCENE_PINGFEN},
        {SCENE_JIEZHANG, SCENE_DATING}};
    for (const auto& [from, to] : road) {
        jumpTo(from);
        bar().setNextVisible(true);
        game().tap(*bar().nextItem);
        EXPECT_EQ(Game::scene(), to);
        EXPECT_FALSE(bar().nextItem->isShown());
    }
    jumpTo(SCENE_XIFA);
    game().tap(*bar().mapItem);
    EXPECT_EQ(Game::scene(), SCENE_DATING);
    jumpTo(SCENE_XIFA);
    openFan();
    game().tap(*bar().homeItem);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
}

TEST_F(ButtonLayerTest, SoundSwitchedOffStaysOffAfterARestart) {
    const TemporaryFolder folder;
    const GameSetup setup{.storeFile = folder / "settings.json"};
    // Runs in the child process of EXPECT_EXIT, whose failed expectations would not reach the
    // parent, so the exit code carries the result. std::_Exit skips destructors and exit handlers,
    // so the setting must be on disk by then.
    const auto firstRun = [&] {
        launch(setup);
        jumpTo(SCENE_DATING);
        openFan();
        game().tap(*bar().musicOnItem);
        std::_Exit(audio().musicVolume == 0 ? 0 : 1);
    };
    EXPECT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    launch(setup);
    robot().playTo(STEP_DATING_XUANZE);
    openFan();
    EXPECT_EQ(audio().musicVolume, 0);
    EXPECT_TRUE(bar().musicOffItem->isShown() && !bar().musicOnItem->isShown());
    game().tap(*bar().musicOffItem);
    EXPECT_THAT(audio().played, IsEmpty());
    EXPECT_EQ(audio().musicVolume, 1);
    EXPECT_EQ(audio().musicStarts, 1);
}

using SoundTest = GameTest;

TEST_F(SoundTest, LoopsStopOneAtATimeAndDoNotComeBackWithTheSound) {
    game();
    SoundManager& sound = SoundManager::getInstance();
    for (const char* file : {"jiandao.mp3", "biao.mp3", "jiandao.mp3"}) {
        sound.playLoopEffect(file);
    }
    // The three loops are numbered 1, 2 and 3 as they start. One call stops one of the two
    // jiandao.mp3 loops, the older number 1.
    sound.stopLoopEffect("jiandao.mp3");
    EXPECT_THAT(audio().loops, ElementsAre(testing::Pair(2, "biao.mp3"), testing::Pair(3, "jiandao.mp3")));

    sound.stopSound();
    sound.playLoopEffect("biao.mp3");
    sound.playBgSoundAD();
    EXPECT_EQ(audio().musicVolume, 0);
    sound.playSound();
    EXPECT_THAT(audio().loops, IsEmpty());
}

TEST_F(SoundTest, ARateLimitedEffectBlocksAllOthersOfItsKindEvenAcrossASceneChange) {
    game();
    SoundManager& sound = SoundManager::getInstance();
    sound.playTimeEffect("shua.mp3", 0.6f);
    jumpTo(SCENE_HOME);
    // The limit is shared between files: doudou.mp3 is refused because of the earlier shua.mp3,
    // and 0.1 s later an effect gets through again.
    sound.playTimeEffect("doudou.mp3", 0.3f);
    game().wait(0.1f);
    sound.playTimeEffect("shua.mp3", 0.3f);
    EXPECT_THAT(audio().played, ElementsAre("shua.mp3", "shua.mp3"));
}

}  // namespace
}  // namespace boutique
