/*
 * Paints with DrawManager on a canvas of known colours and counts or reads the resulting pixels. A
 * step needs a last point, set by onDrawBegan(), and then drawImage() with the new point, which
 * stroke() does in one call. The manager keeps pictures by path, and the tests overwrite those
 * entries with plain colours, so a pixel tells whether it came from the test or was read from the
 * file again.
 */
#include <set>

#include "framework/FrameworkTest.h"
#include "framework/painting/DrawManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr Color kBase{100, 0, 200, 255};
constexpr Color kBrush{200, 100, 0, 255};
// Any two assets do as keys; the test gives them pixels of its own.
const std::string kBasePath = "hei.png";
const std::string kBrushPath = "streak.png";

/// A canvas of 100 × 100 whose own space is the world's.
class PaintingTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Centred at (50, 50) with a size of 100, the square has its lower left corner at the
        // origin, so touch points are also canvas points.
        canvas = &addSquare(show<Node>(), "canvas", {50, 50});
        base() = Image(100, 100, kBase);
        painter.getDrawImageIcon(kBrushPath) = Image(100, 100, kBrush);
    }

    void stroke(Vec2 from, Vec2 to, DRAWTYPE type, int radius, bool joined) {
        painter.onDrawBegan(from);
        painter.drawImage(canvas, to, kBasePath, kBrushPath, type, radius, joined);
    }

    Image& base() { return painter.getInitImageIcon(kBasePath); }
    // Points count upwards and rows downwards: y 20 is row 80. Since y 0 would give row 100, y
    // must be from 1 to 100.
    Color at(int x, int y) { return base().at(x, 100 - y); }
    int painted() {
        return static_cast<int>(std::ranges::count_if(base().pixels(), [](Color c) { return c != kBase; }));
    }

    DrawManager& painter = DrawManager::getInstance();
    Sprite* canvas = nullptr;
};

TEST_F(PaintingTest, AStepPaintsADabAndABandBackToTheLastPoint) {
    const struct {
        Vec2 from, to;
        int radius;
        bool joined;
        int pixels;
    } cases[] = {
        {{10, 50}, {50, 50}, 3, false, 25},     // the dab alone, without its rim
        {{10, 50}, {50, 50}, 3, true, 51 * 7},  // strips reach 5 beyond either end
        {{50, 60}, {50, 20}, 3, true, 7 * 51},  // downwards
        {{50, 50}, {50, 50}, 0, true, 11},      // a single strip
        {{99, 50}, {99, 50}, 3, false, 15},     // nothing wraps into the next row
        {{-500, -9}, {500, -9}, 3, true, 0},
    };
    for (const auto& [from, to, radius, joined, pixels] : cases) {
        // The base is renewed for each case because painted() counts whatever differs from it,
        // including earlier strokes.
        base() = Image(100, 100, kBase);
        stroke(from, to, DRAWTYPE_COPY, radius, joined);
        EXPECT_EQ(painted(), pixels) << from.x << ", " << from.y;
    }
    stroke({10, 10}, {70, 90}, DRAWTYPE_COPY, 2, true);
    EXPECT_EQ(at(40, 50), kBrush);
    EXPECT_EQ(at(70, 10), kBase);
}

TEST_F(PaintingTest, TheBlendingModesStayBetweenBaseAndBrush) {
    stroke({}, {20, 20}, DRAWTYPE_CLEAR, 3, false);
    // The brush counts for 40 percent here: red is 100 + 0.4 × 100 = 140 and blue 200 - 0.4 × 200
    // = 120.
    EXPECT_EQ(at(20, 20), (Color{140, 40, 120, 255}));

    stroke({}, {60, 60}, DRAWTYPE_COVER, 4, false);
    EXPECT_EQ(at(60, 60), kBrush);
    // The cover fades from the centre outwards. At distance 2 of radius 4 base and brush mix half
    // and half, and at radius 0 nothing is painted.
    EXPECT_EQ(at(62, 60), (Color{150, 50, 100, 255}));

    base() = Image(100, 100, kBase);
    stroke({10, 90}, {90, 90}, DRAWTYPE_COVER, 0, true);
    EXPECT_EQ(painted(), 0);
}

TEST_F(PaintingTest, ASmallOrMissingBrushPaintsNothingOutsideItself) {
    painter.getDrawImageIcon(kBrushPath) = Image(10, 20, kBrush);
    stroke({}, {50, 50}, DRAWTYPE_COPY, 200, true);
    // The brush is not stretched or repeated: outside its 10 × 20 pixels the base stays, however
    // large the radius. The missing brush below adds nothing to this count.
    EXPECT_EQ(painted(), 10 * 20);

    painter.drawImage(canvas, {50, 50}, kBasePath, "no-such.png", DRAWTYPE_COPY, 200, true);
    EXPECT_EQ(painted(), 10 * 20);
    EXPECT_EQ(std::exchange(game().problems(), {}).size(), 1u);
}

TEST_F(PaintingTest, TheSpriteShowsThePaintingAtMostEveryThirdStepAndOnlyAfterAChange) {
    std::string refreshes;
    std::set<const Texture*> shown;
    for (const float x : {50, 50, 50, 50, 50, 500, 500, 50}) {
        const TexturePtr before = canvas->texture();
        const std::uint64_t stamp = before->stamp();
        stroke({}, {x, 50}, DRAWTYPE_COPY, 10, false);
        // A refresh may give the sprite another texture or fill the same one anew, which changes
        // its stamp.
        const bool refreshed = canvas->texture() != before || canvas->texture()->stamp() != stamp;
        refreshes += refreshed ? 'R' : '.';
        if (refreshed) shown.insert(canvas->texture().get());
    }
    // The third step refreshes. The sixth and seventh, at x 500, miss the canvas and refresh
    // nothing, so the sprite waits for the eighth.
    EXPECT_EQ(refreshes, "..R....R");
    EXPECT_EQ(shown.size(), 1) << "the painting's texture is filled anew, not made again";
    EXPECT_EQ(Game::snapshot().at(50, 1210 - 50), kBrush);

    painter.clearDrawImage(kBasePath);
    EXPECT_THAT(base().pixels(), testing::Each(Color{0, 0, 0, 255}));
}

TEST_F(PaintingTest, ABrushThatHasNotBeenUsedForAWhileIsReadAgainFromItsFile) {
    const std::string first = "clear.png";
    painter.getDrawImageIcon(first) = Image(100, 100, kBrush);
    painter.drawImage(canvas, {20, 20}, kBasePath, first, DRAWTYPE_COPY, 3, false);
    EXPECT_EQ(at(20, 20), kBrush);
    for (const char* other :
         {"head_click1.png", "head_click2.png", "head_move.png", "head_xuanzhuan.png", "list_confirm.png",
          "list_yes_1.png", "mainbtn_common.png", "mainbtn_home.png"}) {
        // Eight other brushes are enough to push the first one out of memory. The base, used in
        // each call, keeps its paint.
        painter.drawImage(canvas, {80, 80}, kBasePath, other, DRAWTYPE_COPY, 3, false);
    }

    painter.drawImage(canvas, {50, 50}, kBasePath, first, DRAWTYPE_COPY, 3, false);
    EXPECT_EQ(at(50, 50), Image::load(first).at(50, 50));
    EXPECT_EQ(at(20, 20), kBrush) << "what was painted stays";
}

TEST_F(PaintingTest, ACleanedPictureIsReadAgainWhenItIsNextPaintedOn) {
    const std::string file = "clear.png";
    const Color clean = Image::load(file).at(50, 50);
    painter.getInitImageIcon(file) = Image(100, 100, kBase);
    painter.drawImage(canvas, {50, 50}, file, kBrushPath, DRAWTYPE_COPY, 10, false);
    painter.clearDrawImage(file);

    painter.drawImage(canvas, {20, 20}, file, kBrushPath, DRAWTYPE_COPY, 3, false);
    const Image& base = painter.getInitImageIcon(file);
    EXPECT_EQ(base.at(20, 80), kBrush);
    // Neither the brush from before the cleaning nor the test's own base colour is left here, so
    // the file has been read.
    EXPECT_EQ(base.at(50, 50), clean);
}

}  // namespace
}  // namespace boutique
