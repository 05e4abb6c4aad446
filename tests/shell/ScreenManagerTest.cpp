/*
 * Checks the order and timing of scene changes, with one plain view standing in for each scene so
 * that only the screen manager is under test. A change behind the cover removes the old scene,
 * tidies up and builds the new one after a delay, while a change without it builds at once and
 * keeps most things. The table of builders notes each scene it builds, and the layers, the
 * recorded audio, the textures and the calls to the host show the rest.
 */
#include <thread>

#include "engine/loader/SceneFile.h"
#include "framework/effects/HeadManager.h"
#include "framework/views/SaveFaceView.h"
#include "promotion/client/NXAppManager.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "shell/SoundManager.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Stands in for every scene: a figure with a face, in a view that counts the touches it gets.
class PlainView : public SaveFaceView {
public:
    int touches = 0;

private:
    void onRun() override { loadUI("t_csb/huazhuang.csb", ALIGN_CENTER, SCALE_SMALL); }
    // The count is at least 1 after the increment, so the result is true and the view claims the
    // touch.
    bool onTouchBegan(const Touch&) override { return ++touches; }
};

class ScreenManagerTest : public GameTest {
protected:
    void SetUp() override {
        game();
        SceneTable scenes;
        for (int scene = SCENE_LOGO; scene <= SCENE_JIEZHANG; ++scene) {
            // The builder holds a pointer to this fixture, so it may run only while the fixture
            // lives.
            scenes[static_cast<CURRENTSCENE>(scene)].build = [this, scene] {
                built.push_back(scene);
                return create<PlainView>();
            };
        }
        // The order matters: the files are loaded one a frame, the picture first and then those of
        // the scene file.
        scenes[SCENE_JIEZHANG].forTheNextScene = {kForTheHall, kHallsPopup};
        screen.setSceneTable(scenes);
    }

    // Null between the removal of the old scene and the building of the next.
    static Node* view() { return MainLayer::getInstance().getUINode(); }

    static constexpr const char* kForTheHall = "t_diannei/interior.png";
    static constexpr const char* kHallsPopup = "t_csb/pinglun.csb";

    ScreenManager& screen = ScreenManager::getInstance();
    std::vector<int> built;
};

TEST_F(ScreenManagerTest, TheCoverTidiesUpBuildsTheSceneAndKeepsTouchesAwayUntilItHasGone) {
    // The build time counts from the call to changeScene(), and the hall takes longer than the
    // other scene.
    for (const auto& [scene, buildTime] : {std::pair{SCENE_XIFA, 1.5f}, {SCENE_DATING, 4.f}}) {
        jumpTo(SCENE_HOME);
        UiLayer::getInstance().emplace<Node>();
        SoundManager::getInstance().playLoopEffect("jiandao.mp3");
        screen.changeScene(scene, true);
        // Together with the popup and the loop above, this is what the old scene leaves behind for
        // the cover to tidy up.
        HeadManager::getInstance().addGuideHead(*view(), HEADPOSITION_NODE);

        game().wait(0.59f);
        EXPECT_TRUE(view());
        game().wait(0.01f);
        EXPECT_FALSE(view());
        EXPECT_THAT(UiLayer::getInstance().children(), IsEmpty());
        EXPECT_THAT(audio().loops, IsEmpty());
        EXPECT_FALSE(EffectLayer::getInstance().find("tishiquan_head"));

        // Brings the total to 0.01 s before the build: 0.59 + 0.01 + 0.89 = 1.49 s for SCENE_XIFA
        // and 3.99 s for SCENE_DATING.
        game().wait(buildTime - 0.61f);
        EXPECT_FALSE(view());
        game().wait(1.6f);
        game().tap({340, 600});
        // The new view exists by now, 1.59 s after its build time, but the cover still takes the
        // touch. After 0.15 s more it no longer does.
        EXPECT_EQ(Game::get<PlainView>().touches, 0);
        game().wait(0.15f);
        game().tap({340, 600});
        EXPECT_EQ(Game::get<PlainView>().touches, 1);
    }
}

TEST_F(ScreenManagerTest, WhatTheTillReadsForTheHallComesAFileAFrameAndGoesWithACover) {
    std::vector<std::string> pictures = picturesOfScene(kHallsPopup);
    ASSERT_THAT(pictures, testing::Not(IsEmpty()));
    const std::string popupsPicture = pictures.front();
    pictures.push_back(kForTheHall);
    for (const bool isCovered : {false, true}) {
        screen.changeScene(SCENE_JIEZHANG, true);
        game().wait(2.5f);
        screen.readAheadForTheNextScene();
        EXPECT_TRUE(Texture::isPrefetched(kForTheHall));
        EXPECT_TRUE(Texture::isPrefetched(popupsPicture));
        // The pictures are decoded in real time, while the game's clock stands.
        for (const std::string& picture : pictures) {
            // Gives each picture up to 1000 waits of 10 ms, about 10 s, so that a stuck decoder
            // fails the checks below instead of hanging the test.
            for (int tries = 0; tries < 1000 && Texture::isBeingPrefetched(picture); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        game().frame();
        // A picture stops being prefetched once a frame has turned it into a texture.
        EXPECT_FALSE(Texture::isPrefetched(kForTheHall));
        EXPECT_TRUE(Texture::isPrefetched(popupsPicture)) << "the next file waits for the next frame";
        game().frame();
        EXPECT_FALSE(Texture::isPrefetched(popupsPicture));

        // The weak pointer does not keep the texture alive, so it shows whether the game still
        // holds it after the change.
        const std::weak_ptr<Texture> forTheHall = Texture::load(kForTheHall);
        screen.changeScene(isCovered ? SCENE_HOME : SCENE_DATING, isCovered);
        game().wait(5);
        EXPECT_EQ(forTheHall.expired(), isCovered);
    }
}

TEST_F(ScreenManagerTest,
       TheReturnFromTheTillBuildsTheHallAtOnceAndTidiesNothingButThePicturesItNoLongerShows) {
    screen.changeScene(SCENE_JIEZHANG, true);
    game().wait(2.5f);
    // Read ahead too late for any frame to load it: the change loads it.
    screen.readAheadForTheNextScene();
    const std::weak_ptr<Texture> forTheHall = Texture::load(kForTheHall);
    // This picture is shown by the till's view alone, so nothing should hold it once that view has
    // gone.
    const std::weak_ptr<Texture> tillsOwn =
        view()->emplace<Sprite>("t_huanzhaung/checkout/till.png").texture();
    UiLayer::getInstance().emplace<Node>();
    SoundManager::getInstance().playLoopEffect("jiandao.mp3");
    LanguageManager::getInstance().setCurrentLanguage(LANGUAGE_ZHONGWEN);
    LanguageManager::getInstance().setIsXiuGai(true);
    const std::string locale = NXAppManager::getInstance().locale;
    // Forgets earlier calls, so that the counts below belong to this change alone.
    host().calls.clear();

    screen.changeScene(SCENE_DATING, false);
    // No frame has run since the call, so the hall must have been built inside changeScene().
    EXPECT_EQ(built.back(), SCENE_DATING);
    EXPECT_FALSE(EffectLayer::getInstance().find("native_loading"));
    EXPECT_EQ(host().count("showNative"), 0);
    EXPECT_EQ(host().count("closeNative"), 1);
    // The old picture outlives the change itself. It is released later, within the next 5 s.
    EXPECT_FALSE(tillsOwn.expired());
    game().wait(5);
    EXPECT_TRUE(tillsOwn.expired());
    EXPECT_FALSE(forTheHall.expired()) << "made ready for the hall";
    // The popup and the loop survive, unlike in a change behind the cover.
    EXPECT_THAT(UiLayer::getInstance().children(), SizeIs(1));
    EXPECT_THAT(audio().loops, SizeIs(1));
    EXPECT_EQ(NXAppManager::getInstance().locale, locale)
        << "the language waits for a change behind the cover";

    screen.changeScene(SCENE_TIANMEI, true);
    game().wait(1);
    // The language set earlier takes effect here, in the first covered change since.
    EXPECT_EQ(NXAppManager::getInstance().locale, "zh-CN");
}

TEST_F(ScreenManagerTest, ASecondChangeReplacesTheFirst) {
    screen.changeScene(SCENE_DATING, true);
    // The hall would be built after 4 s, so at 2 s the first change is still waiting and must be
    // dropped entirely.
    game().wait(2);
    screen.changeScene(SCENE_GETE, true);
    game().wait(10);
    EXPECT_EQ(built, std::vector<int>{SCENE_GETE});
}

TEST_F(ScreenManagerTest, EachSceneMakesItsCallToTheHost) {
    // The order is part of the test: SCENE_PINGFEN asks for a review on its first visit and shows
    // an interstitial on its second, and SCENE_HOME makes no call until it is visited again.
    const std::pair<CURRENTSCENE, std::string> visit[] = {{SCENE_HOME, ""},
                                                          {SCENE_DATING, "closeNative"},
                                                          {SCENE_GUDIAN, "showAdmobInterstitial"},
                                                          {SCENE_XIFA, "showChartBoostInterstitial"},
                                                          {SCENE_HUAZHUANG, "showAdmobInterstitial"},
                                                          {SCENE_ZHUANGBAN, "showAdmobInterstitial"},
                                                          {SCENE_PINGFEN, "showReview"},
                                                          {SCENE_JIEZHANG, ""},
                                                          {SCENE_PINGFEN, "showChartBoostInterstitial"},
                                                          {SCENE_HOME, "showChartBoostInterstitial"}};
    for (const auto& [scene, expected] : visit) {
        host().calls.clear();
        jumpTo(scene);
        std::string called;
        for (const auto& call : host().calls) {
            // Joining the names makes an extra call fail as well, and an empty string stand for no
            // call.
            called += call.method;
        }
        EXPECT_EQ(called, expected) << scene;
    }
    EXPECT_EQ(audio().music, "sound/bg.mp3");
    // The music has to run on through all ten visits without being started again.
    EXPECT_EQ(audio().musicStarts, 1);
}

TEST_F(ScreenManagerTest, OnlyTheMakeUpScenesOwnViewSavesTheFace) {
    jumpTo(SCENE_XIFA);
    screen.changeScene(SCENE_HUAZHUANG, true);
    // After 0.3 s the old view is still there, as it goes at 0.6 s. The change to the make-up
    // scene is under way, but leaving now must not save a face from the view of SCENE_XIFA.
    game().wait(0.3f);
    screen.changeScene(SCENE_HOME, true);
    EXPECT_FALSE(DataManager::getInstance().getSaveFace());

    jumpTo(SCENE_HUAZHUANG);
    screen.changeScene(SCENE_HOME, true);
    // Read without any wait, so the face has to be saved within the call, before the cover removes
    // the view.
    EXPECT_TRUE(DataManager::getInstance().getSaveFace());
}

}  // namespace
}  // namespace boutique
