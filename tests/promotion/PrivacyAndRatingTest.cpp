/*
 * Drives the start page's rating and privacy buttons, and the page that shows the downloaded
 * privacy text, against the fixture's own promotion server. The presses go through game(); the
 * results are read from the host's recorded calls, the server's request log, the sound log and,
 * for the long text, the pixels of a snapshot. Where the server matters, connect() has to come
 * first, since it gives the game the address.
 */
#include "PromotionTest.h"
#include "promotion/SDKManager.h"
#include "promotion/privacy/NXYinSiView.h"
#include "promotion/privacy/YinSiZhengCeView.h"
#include "promotion/review/RateUsView.h"
#include "shell/LanguageManager.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;

using TitleButtons = PromotionTest;

TEST_F(TitleButtons, RatingCountsEveryPressWhereverItEnds) {
    connect();
    jumpTo(SCENE_HOME);
    const Vec2 button = Game::centerOf(Game::get<RateUsView>().ui().child("common"));
    game().tap(button);
    game().drag(button, windowSize().center());
    // Two presses began on the button and both count, the drag too. This third one begins
    // elsewhere and does not.
    game().tap(windowSize().center());
    EXPECT_EQ(host().count("onCommon"), 2);
    // countRequests() empties the server's log, so a second call here would find 0.
    EXPECT_EQ(countRequests("/v1/api/commentClick"), 2);
}

TEST_F(TitleButtons, PrivacyOpensInEveryLanguageButOnlyOnAReleaseOverIt) {
    game();
    for (int language = LANGUAGE_ZHONGWEN; language <= LANGUAGE_DEYU; ++language) {
        LanguageManager::getInstance().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
        jumpTo(SCENE_HOME);
        const Node& pictures = Game::get<YinSiZhengCeShuPingView>().ui().child("yinsizhengce");
        for (const Node& picture : pictures.children()) {
            EXPECT_EQ(picture.isVisible(), picture.tag() == language);
        }
        const Vec2 button = Game::centerOf(pictures.firstChild());
        game().drag(button, windowSize().center());
        game().tap(button);
        // The drag adds nothing and the tap adds one, so in the third turn the count is 3. This
        // equality needs languages numbered from 1 without gaps.
        EXPECT_EQ(host().count("onYinSiZhengCe"), language);
        EXPECT_EQ(audio().count("doudou.mp3"), language);
    }
}

class PrivacyPage : public PromotionTest, public WithParamInterface<int> {
protected:
    /// How many dark pixels the window shows between two heights.
    static int inkBetween(float bottom, float top) {
        const Image shown = Game::snapshot();
        // Image rows run down from the top while heights run up from the bottom: in an image 1000
        // high, heights 200 to 300 are rows 800 to 700. The clamp keeps a height outside the
        // window from reaching past the pixels.
        const auto rowAt = [&](float y) {
            return std::clamp(shown.height() - static_cast<int>(y), 0, shown.height());
        };
        const auto rows =
            shown.pixels().subspan(rowAt(top) * shown.width(), (rowAt(bottom) - rowAt(top)) * shown.width());
        return static_cast<int>(std::ranges::count_if(rows, [](Color pixel) { return pixel.r < 160; }));
    }
};

TEST_P(PrivacyPage, WaitsForAVeryLongTextAndShowsItFromFirstLineToLast) {
    server.answer(PromotionServer::kPolicy, "", 500);
    connect(kWindows[GetParam()]);
    NXYinSiView& page = stage().scene().emplace<NXYinSiView>();
    game().wait(1.5f);
    game().drag(windowSize().center(), {});
    EXPECT_THAT(page.children("loader_view"), SizeIs(1));

    std::string html = "The first line";
    for (int line = 0; line < 1000; ++line) {
        html += "<br/>";
    }
    server.offerPolicy(html + "The last line");
    // It has failed twice, and waits 2 s before it asks again.
    game().wait(3.5f);
    EXPECT_EQ(page.find("loader_view"), nullptr);
    const Node& info = page.ui().child("info");
    const float scale = page.ui().scale().y;
    ASSERT_GT(info.size().height, 10'000);
    EXPECT_LT(info.worldBox().top(), page.child("fanhui/tiao").worldBox().bottom());
    EXPECT_GT(inkBetween(info.worldBox().top() - 20 * scale, info.worldBox().top()), 20);

    // 30 swipes of 0.7 window heights add up to 21 windows, to bring the end of the text into
    // view.
    for (int swipe = 0; swipe < 30; ++swipe) {
        game().drag(windowSize().at({0.5f, 0.1f}), windowSize().at({0.5f, 0.8f}));
    }
    const float end = info.worldBox().bottom() + 50 * scale;
    EXPECT_GT(inkBetween(end, end + 40 * scale), 20);

    game().tap(page.child("fanhui/fanhui"));
    game().wait(0.4f);
    EXPECT_EQ(Game::find<NXYinSiView>(), nullptr);
    EXPECT_TRUE(SDKManager::getInstance().getBannerVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, PrivacyPage, Range(0, 3));

}  // namespace
}  // namespace boutique
