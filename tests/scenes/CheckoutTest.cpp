/*
 * Plays the checkout from the speech bubbles and the coins to the change to the hall. A score set
 * beforehand decides the customer's mood and the price; playTo() enters the scene anew and lets
 * the robot carry on to a given step, where the test takes over. The later tests watch the order
 * of the ending: she leaves the window, her textures are freed, the hall's pictures are read
 * ahead, and then the hall comes.
 */
#include "scenes/checkout/JieZhangView.h"

#include "engine/loader/SceneFile.h"
#include "framework/views/SaveFaceView.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using testing::Contains;

class CheckoutTest : public GameTest {
protected:
    static JieZhangView& view() { return Game::get<JieZhangView>(); }
    static Node& node(const std::string& path) { return view().ui().child(path); }

    static std::vector<std::string> texts(const std::string& prefix, int first, int last) {
        std::vector<std::string> all;
        for (int number = first; number <= last; ++number) {
            all.push_back(LanguageManager::getInstance().getInfo(prefix + std::to_string(number)));
        }
        return all;
    }

    void playTo(GAME_STEP step) {
        jumpTo(SCENE_JIEZHANG);
        robot().playTo(step);
    }
};

TEST_F(CheckoutTest, HerMoodAndThePriceFollowTheScore) {
    // The prices fit score / 20 + 1, held to 5: 69 gives 4, 80 gives 5, and 100 would give 6. The
    // mood turns at 70 instead, so 69 and 70 share a price but not a text.
    for (const auto& [score, price] :
         {std::pair{0, 1}, {20, 2}, {69, 4}, {70, 4}, {79, 4}, {80, 5}, {100, 5}}) {
        DataManager::getInstance().setFen(score);
        playTo(STEP_JIEZHANG_END);
        const bool isPleased = score >= 70;
        // A bubble may show one of several texts, so the check is for membership in the right
        // group.
        EXPECT_THAT(isPleased ? texts("jiezhang1_", 1, 3) : texts("jiezhang1_", 4, 6),
                    Contains(node("duihua/duihua2").firstChild<Label>().text()));
        EXPECT_THAT(isPleased ? texts("jiezhang2_", 1, 2) : texts("jiezhang2_", 3, 4),
                    Contains(node("duihua/duihua1").firstChild<Label>().text()));
        for (const Node& tag : node("jiage").children()) {
            EXPECT_EQ(tag.isVisible(), tag.tag() == price) << score;
        }
    }
}

TEST_F(CheckoutTest, DoubleTapsOnTheBubblesLeaveTheCoinsInTheirPlaces) {
    playTo(STEP_JIEZHANG_DUIHUA_1);
    const Node& coin = node("qian").firstChild();
    const Vec2 place = coin.position();
    for (const char* name : {"duihua/duihua2", "duihua/duihua1"}) {
        game().wait(0.5f);
        const Vec2 point = Game::centerOf(node(name));
        game().tap(point);
        game().tap(point);
    }
    game().wait(1);
    // Four taps, two sounds: the second tap of each pair is ignored.
    EXPECT_EQ(audio().count("t_diannei/dianduihuakuang.mp3"), 2);
    EXPECT_EQ(coin.position(), place);
}

TEST_F(CheckoutTest, AnyCoinThatHasLandedPaysAndTheHallFollowsWithoutACover) {
    playTo(STEP_JIEZHANG_QIAN_SHOW);
    const Node& coin = node("qian").children().back();
    game().wait(0.5f);
    // This tap comes before the step that accepts payment and must not pay, or the step checked
    // below would already be a later one.
    game().tap(coin);
    game().wait(1);
    ASSERT_EQ(view().currentStep, STEP_JIEZHANG_QIAN_CLICK);
    EXPECT_NE(EffectLayer::getInstance().find("click_head"), nullptr);

    game().tap(coin);
    EXPECT_EQ(EffectLayer::getInstance().find("click_head"), nullptr);
    // After 2.9 s it is still the checkout, after 3.1 s the hall.
    game().wait(2.9f);
    EXPECT_EQ(Game::scene(), SCENE_JIEZHANG);
    EXPECT_THAT(audio().loops, testing::IsEmpty());
    game().wait(0.2f);
    EXPECT_EQ(Game::scene(), SCENE_DATING);
    EXPECT_FALSE(Game::isLoading());
}

TEST_F(CheckoutTest, TheCustomersPicturesGoBeforeThoseOfTheHallAreRead) {
    playTo(STEP_JIEZHANG_END);
    // Weak pointers, so that the test does not itself keep the textures alive. Asking for more
    // than 5 makes sure that the loop below has something to check.
    const std::vector<std::weak_ptr<Texture>> hers =
        Game::texturesUnder({&node("ren"), &node("duihua"), &node("qian")});
    ASSERT_THAT(hers, testing::SizeIs(testing::Gt(5)));
    const std::string hallsRoom = picturesOfScene("t_csb/diannei_bj.csb").front();
    EXPECT_FALSE(Texture::isPrefetched(hallsRoom));

    game().waitUntil("the hall's pictures", [&] { return Texture::isPrefetched(hallsRoom); });
    for (const auto& texture : hers) {
        EXPECT_TRUE(texture.expired());
    }
    game().waitUntil("the hall", [] { return Game::scene() == SCENE_DATING; });
    // The hall has taken the picture over, so it no longer counts as read ahead.
    EXPECT_FALSE(Texture::isPrefetched(hallsRoom)) << "loaded before the hall came";
}

/// The windows of every test, and one so wide that she would take longer than the end to walk out of it.
const GameSetup kTillWindows[] = {kWindows[0], kWindows[1], kWindows[2], {.window = {2400, 1080}}};

class CheckoutInWindow : public CheckoutTest, public testing::WithParamInterface<int> {
protected:
    /// Where she would be drawn, were she shown.
    static Rect areaOf(Node& her) {
        // She is made visible just for the question and then put back as she was, so that the
        // check does not alter the scene it watches.
        const bool isShown = her.isVisible();
        her.setVisible(true);
        const std::optional<Rect> area = SaveFaceView::shownArea(her);
        her.setVisible(isShown);
        return area.value_or(Rect{});
    }
};

INSTANTIATE_TEST_SUITE_P(, CheckoutInWindow, testing::Range(0, 4));

TEST_P(CheckoutInWindow, SheWalksWhollyOutOfTheWindowBeforeSheGoesAndTheHallIsReadBeforeItComes) {
    launch(kTillWindows[GetParam()]);
    playTo(STEP_JIEZHANG_SHOUYINJI);
    Node& her = node("ren");
    const Rect window{{}, windowSize()};
    const std::vector<std::weak_ptr<Texture>> hers = Game::texturesUnder({&her});
    const std::string hallsRoom = picturesOfScene("t_csb/diannei_bj.csb").front();
    bool isGone = false;
    bool isHallRead = false;
    // The limit of 600 frames ends the loop if the hall does not come; the check of the scene at
    // the end then fails.
    for (int frames = 0; Game::scene() == SCENE_JIEZHANG && frames < 600; ++frames) {
        game().frame();
        // Either sign counts as gone: the node hidden, or one of its textures freed. This stands
        // before the check of the hall, so both may fall in the same frame.
        if (!isGone && (!her.isVisible() || std::ranges::any_of(hers, &std::weak_ptr<Texture>::expired))) {
            isGone = true;
            EXPECT_FALSE(areaOf(her).intersects(window)) << "she went in view, after " << frames << " frames";
        }
        if (Texture::isPrefetched(hallsRoom)) {
            isHallRead = true;
            EXPECT_TRUE(isGone) << "the hall was read while she was there";
        }
    }
    EXPECT_TRUE(isGone) << "she was there when the hall came";
    EXPECT_TRUE(isHallRead);
    EXPECT_EQ(Game::scene(), SCENE_DATING);
}

TEST_F(CheckoutTest, HomeAtTheLastMomentStillLeadsHome) {
    playTo(STEP_JIEZHANG_SHOUYINJI);
    game().waitUntil("the end", [] { return view().currentStep == STEP_JIEZHANG_END; });
    game().tap(*ButtonLayer::getInstance().setOnItem);
    // The change to the hall is already on its way here. The tap on home must win over it, and the
    // 3 s afterwards give a late hall time to show itself.
    game().wait(1.7f);
    game().tap(*ButtonLayer::getInstance().homeItem);
    game().wait(3);
    EXPECT_EQ(Game::scene(), SCENE_HOME);
}

}  // namespace
}  // namespace boutique
