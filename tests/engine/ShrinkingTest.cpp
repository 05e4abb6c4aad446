/*
 * Compares exact pixels where a picture is shrunk, a long text is cut before layout, and a label
 * starts outside the visible part of its scroll view. The first two tests work on images in
 * memory, while the last needs the window of its fixture and reads snapshots of it. A cut text is
 * judged against a layout of the whole text, so the cut must not show.
 */
#include "Fixture.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using namespace testing;

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kRed{255, 0, 0};

TEST(Shrinking, KeepsTheShapeAndAveragesByCoverWithoutDarkFringes) {
    Image wide(400, 100, kClear);
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 100; ++column) {
            wide.at(column, row) = kRed;
        }
        for (int column = 100; column < 200; ++column) {
            wide.at(column, row) = column % 2 ? kRed : Color{0, 0, 255, 0};
        }
    }
    // A result pixel covers 400 / 8 = 50 source pixels each way, which gives a height of 100 / 50
    // = 2. Result columns 2 and 3 fall on the striped part.
    const Image shrunk = wide.shrunkToFit(8);
    ASSERT_EQ(shrunk.width(), 8);
    ASSERT_EQ(shrunk.height(), 2);
    EXPECT_EQ(shrunk.at(0, 1), kRed);
    // Half the cover of 255 is 127, rounded down. Blue stays 0 because colours count by their
    // alpha.
    EXPECT_EQ(shrunk.at(2, 0), (Color{255, 0, 0, 127})) << "half of it was red, the rest invisible blue";
    EXPECT_EQ(shrunk.at(7, 1), kClear);

    EXPECT_EQ(Image(5, 3000).shrunkToFit(100).width(), 1);
    const Image fits = wide.shrunkToFit(400);
    EXPECT_TRUE(std::ranges::equal(fits.pixels(), wide.pixels()));
}

TEST(LongTexts, AreCutBeforeTheyAreLaidOutWithoutChangingWhatShows) {
    const TextStyle style{.fontSize = 19, .mostLines = 2};
    const std::string repeated[] = {"W", "i", "é", "小", "a\n", "\xff\xc3", "\xf0\x9f\x8c\xb8"};
    for (const std::string& each : repeated) {
        std::string text;
        while (text.size() < 10'000) {
            text += each;
        }
        Label label(style, {126, 52});
        label.setText(text);
        EXPECT_THAT(label.shownText(), SizeIs(Lt(1000))) << each;
        // A remainder would mean that the cut had split a repeat, for instance the three bytes of
        // 小.
        EXPECT_EQ(label.shownText().size() % each.size(), 0) << each;
        const TextLayout whole(text, style, 126);
        EXPECT_EQ(label.layout().size(), whole.size()) << each;
        const Image shown = label.layout().render(0, label.layout().pictureSize().height, 1);
        const Image wanted = whole.render(0, whole.pictureSize().height, 1);
        EXPECT_TRUE(std::ranges::equal(shown.pixels(), wanted.pixels())) << each;
    }
}

class LabelsOutOfSight : public WindowTest {};

TEST_F(LabelsOutOfSight, ShowTheirTextOnceScrolledIntoSight) {
    ScrollView& view = scene().emplace<ScrollView>(Size{100, 50}, Axis::vertical);
    view.setContentLength(400);
    Label& label = view.container().emplace<Label>(TextStyle{.color = kRed, .mostLines = 2}, Size{90, 40});
    label.setPosition({50, 375});
    label.setText("one two");
    const auto shownRed = [] { return std::ranges::count(Window::current()->snapshot().pixels(), kRed); };
    EXPECT_EQ(shownRed(), 0);
    view.setOffset(view.minOffset());
    EXPECT_GT(shownRed(), 20);
}

}  // namespace
}  // namespace engine
