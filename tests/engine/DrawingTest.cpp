/*
 * Draws small scenes into a real window and compares single pixels with the colours they should
 * have. The stage is 100 by 200 units with y counted upwards, while the rows of an image count
 * downwards, so many of the expected places are converted from one to the other. The tests build
 * nodes in the fixture's scene, let time pass where something moves, and look through shownAt or a
 * capture. Several also follow the lifetime of textures, through weak pointers and by comparing a
 * node's texture with the one that the cache gives.
 */
#include "Fixture.h"
#include "engine/graphics/TextLayout.h"
#include "engine/loader/SceneFile.h"
#include "engine/platform/Window.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/LineNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using namespace testing;

class Drawing : public WindowTest {
protected:
    // The parent owns the sprite, and the reference is good only while it stays there. The
    // position is that of the sprite's centre: 80 units wide at x = 50, it reaches from 10 to 90.
    static Sprite& addSprite(Node& parent, const std::string& picture, Vec2 position) {
        Sprite& sprite = parent.emplace<Sprite>(picture);
        sprite.setPosition(position);
        return sprite;
    }

    struct Sight {
        const char* what;
        int x, y;
        Color color;
    };

    static void expectToSee(std::initializer_list<Sight> sights) {
        for (const auto& [what, x, y, color] : sights) {
            // A difference of one per channel is allowed, since blending and scaling round.
            EXPECT_THAT(shownAt(x, y), IsAbout(color, 1)) << what;
        }
    }
};

TEST_F(Drawing, ABakedSceneFileShowsAsItIsWritten) {
    const Node& card = scene().add(loadScene("card.csb"));
    EXPECT_EQ(card.size(), kStage);
    // For the half of half opaque, a quarter of blue over white leaves 255 × 0.75 = 191 in red and
    // green.
    expectToSee({
        {"the flag's top", 20, 185, kRed},
        {"the flag's bottom", 20, 175, kGreen},
        {"the top of the flag that is turned clockwise", 65, 180, kRed},
        {"a child behind its parent, covered", 50, 105, kWhite},
        {"the same, where it peeps out", 50, 95, kBlue},
        {"a hidden child", 20, 150, kWhite},
        {"half of half opaque", 60, 150, {191, 191, 255}},
        {"a tint", 10, 10, {255, 0, 255}},
        {"the full half of a bar", 45, 10, kWhite},
        {"its empty half", 55, 10, kBlack},
    });
}

TEST_F(Drawing, ALoopedTimelineStartsEveryRoundFromTheSamePlace) {
    scene().add(loadScene("card.csb")).run(loadTimeline("card.csb", true));
    // The flag has to be below its first place at this moment. Rounds that began where the last
    // one ended would carry it further down each time.
    play(3.5);
    EXPECT_EQ(shownAt(20, 155), kRed);
    EXPECT_EQ(shownAt(20, 185), kWhite);
}

TEST_F(Drawing, APictureResizesASpriteAndATextureFillsIt) {
    Sprite& sprite = addSprite(scene(), "blue.png", {50, 100});
    sprite.setSize({80, 80});
    // A texture keeps the size set before, so the flag fills 10 to 90 across and 60 to 140 up, and
    // both corners looked at lie 5 units inside.
    sprite.setTexture(Texture::load("flag.png"));
    EXPECT_EQ(shownAt(15, 135), kRed);
    EXPECT_EQ(shownAt(85, 65), kGreen);

    // Unlike a texture, a picture brings its own size along, so the corner that the flag filled is
    // empty again.
    sprite.setPicture("blue.png");
    EXPECT_EQ(shownAt(50, 100), kBlue);
    EXPECT_EQ(shownAt(15, 135), kBlack);
}

TEST_F(Drawing, APictureWithEmptyMarginsShowsWhereItsFileHasIt) {
    const Sprite& plain = addSprite(scene(), "dot.png", {50, 100});
    EXPECT_EQ(plain.size(), (Size{20, 20}));
    Sprite& scaled = addSprite(scene(), "dot.png", {50, 150});
    // Doubling moves the point 5 units right of and above the centre to 10 units, at (60, 160).
    // The empty margins double with it, so 2 units from the centre there is still nothing.
    scaled.setScale(2);
    expectToSee({
        {"the square", 55, 105, kRed},
        {"left of it", 50, 105, kBlack},
        {"below it", 55, 100, kBlack},
        {"the square, scaled", 60, 160, kRed},
        {"left of it, scaled", 52, 160, kBlack},
        {"below it, scaled", 60, 152, kBlack},
    });
}

TEST_F(Drawing, APictureMadeReadyAheadShowsAsItWouldHaveAndABadOneIsNamed) {
    // The name says PNG but the content is not a whole picture. Prefetching reports only the
    // missing file; the damaged one is named when it is loaded.
    put("spoilt.png", "GIF89a");
    Texture::prefetch({"dot.png", "missing.png", "flag.png", "spoilt.png"});
    EXPECT_THAT(takeReports(), ElementsAre("missing file missing.png"));
    // Asked for in another order, and once with its margins.
    Sprite& flag = addSprite(scene(), "flag.png", {50, 100});
    flag.setSize({80, 80});
    Sprite& whole = scene().emplace<Sprite>();
    // Asks for the margins too, which a picture made ready ahead may have lost. The square has to
    // stand where it does with a plain sprite.
    whole.setTexture(Texture::load("dot.png", Texture::Holds::everything));
    whole.setSize({20, 20});
    whole.setPosition({50, 150});
    whole.setScale(2);
    EXPECT_EQ(Texture::load("spoilt.png"), nullptr);
    EXPECT_THAT(takeReports(), ElementsAre("damaged picture spoilt.png"));
    expectToSee({
        {"the flag's top", 15, 135, kRed},
        {"the flag's bottom", 85, 65, kGreen},
        {"the square, scaled", 60, 160, kRed},
        {"left of it, scaled", 52, 160, kBlack},
        {"below it, scaled", 60, 152, kBlack},
    });
    // The picture's full size still holds for an ordinary sprite after the same file was loaded
    // with its margins.
    EXPECT_EQ(addSprite(scene(), "dot.png", {0, 0}).size(), (Size{20, 20}));
}

TEST_F(Drawing, AnOpaqueBandBetweenEmptyRowsShowsWhereItsPictureHasIt) {
    Image band(20, 20);
    // The picture spans y from 90 to 110 with row 0 at the top, so rows 5 to 14 cover 105 down to
    // 95. The places at 103 and 97 lie inside the band, those at 108 and 92 outside.
    for (int row = 5; row < 15; ++row) {
        for (int column = 0; column < 20; ++column) {
            band.at(column, row) = kRed;
        }
    }
    Sprite& sprite = scene().emplace<Sprite>();
    sprite.setTexture(Texture::from(band, Texture::Holds::shownPart));
    sprite.setSize({20, 20});
    sprite.setPosition({50, 100});
    expectToSee({
        {"the band's top", 50, 103, kRed},
        {"the band's bottom", 50, 97, kRed},
        {"its left end", 41, 100, kRed},
        {"its right end", 59, 100, kRed},
        {"above it", 50, 108, kBlack},
        {"below it", 50, 92, kBlack},
    });
}

TEST_F(Drawing, APurgeSparesPicturesInUse) {
    const Sprite& sprite = addSprite(scene(), "blue.png", {});
    // The weak pointer does not count as a use, so after this statement nothing but the cache can
    // keep the flag's texture.
    const std::weak_ptr<Texture> unused = Texture::load("flag.png");
    Texture::purgeCache();
    EXPECT_TRUE(unused.expired());
    // The same object has to come back: a second copy of a picture in use would cost its memory
    // twice.
    EXPECT_EQ(Texture::load("blue.png"), sprite.texture());
}

TEST_F(Drawing, ASpriteLetsGoOfItsPictureUntilItIsDrawnAgainButKeepsATextureGivenToIt) {
    Sprite& blue = addSprite(scene(), "blue.png", {50, 100});
    Sprite& given = addSprite(scene(), "blue.png", {150, 100});
    given.setTexture(Texture::load("flag.png"));
    // A shared pointer would keep the texture alive and make the check for its release fail.
    const std::weak_ptr<Texture> blueTexture = blue.texture();
    blue.setVisible(false);
    letGoOfPictures(scene());
    Texture::dropUnheld();
    EXPECT_TRUE(blueTexture.expired());
    // This sprite was created from a picture's name, but the texture given to it later is what
    // counts, and it cannot be found again through that name.
    EXPECT_EQ(given.texture(), Texture::load("flag.png"));

    blue.setVisible(true);
    // Looking comes first because drawing is what fetches the picture again; the texture is
    // compared after that.
    EXPECT_EQ(shownAt(50, 100), kBlue);
    EXPECT_EQ(blue.texture(), Texture::load("blue.png"));
    EXPECT_EQ(blue.picture(), "blue.png");
}

TEST_F(Drawing, ALoadingBarLetsGoOfItsPictureAndShowsItsShareAgain) {
    Node& panel = scene().emplace<Node>();
    auto& bar = panel.emplace<LoadingBar>("blue.png");
    bar.setPosition({50, 100});
    bar.setPercent(50);
    const std::weak_ptr<Texture> texture = bar.texture();
    panel.setVisible(false);
    letGoOfPictures(panel);
    Texture::dropUnheld();
    EXPECT_TRUE(texture.expired());

    // The bar's left half is filled at 50 percent. The share has to be applied anew to the texture
    // that is fetched again, or the right half would show as well.
    panel.setVisible(true);
    expectToSee({{"the full half", 45, 100, kBlue}, {"the empty half", 55, 100, kBlack}});
}

TEST_F(Drawing, APaintingFillsItsOwnTextureAnewAndLeavesTheCachedOneAlone) {
    addSprite(scene(), "blue.png", {50, 100});
    Sprite& painting = addSprite(scene(), "white.png", {50, 100});
    // Shares the cached white picture with the painting. It is looked at last, to show that no
    // painting was written into the shared texture.
    addSprite(scene(), "white.png", {50, 150});
    painting.showPainting(Image(20, 20, kRed));
    // Holding the texture also keeps its address from going to a later one, so the comparisons
    // below cannot match by chance.
    const TexturePtr own = painting.texture();
    EXPECT_NE(own, Texture::load("white.png"));
    EXPECT_EQ(shownAt(50, 100), kRed);

    // What it covered when it was opaque shows through once it is clear.
    painting.showPainting(Image(20, 20, {0, 0, 0, 0}));
    // A painting of the same size is written into the texture that is already there. The smaller
    // one after it needs another texture.
    EXPECT_EQ(painting.texture(), own);
    EXPECT_EQ(shownAt(50, 100), kBlue);

    painting.showPainting(Image(10, 10, kGreen));
    EXPECT_NE(painting.texture(), own);
    EXPECT_EQ(shownAt(50, 100), kGreen);
    EXPECT_EQ(shownAt(50, 150), kWhite);
}

TEST_F(Drawing, ACaptureIsImmediateUprightAndWithoutDarkFringes) {
    Node& parent = scene().emplace<Node>();
    Sprite& flag = addSprite(parent, "flag.png", {0, 10});
    flag.setOpacity(64);
    parent.setPosition({10, 20});
    RenderTexture& capture = scene().emplace<RenderTexture>(Size{40, 40});
    capture.capture(flag);
    // The flag is gone before the image is read, so the capture must have been drawn at the call
    // and not with the next frame.
    parent.removeFromParent();

    const Image image = capture.image();
    // The capture holds the world from (0, 0) to (40, 40), and the flag stands at (10, 30) in it,
    // so row 5 from the top is its red half. The colour must be full red with an opacity of 64;
    // red darkened by that opacity would show as a dark fringe when it is blended once more.
    EXPECT_THAT(image.at(10, 5), IsAbout(Color{255, 0, 0, 64}, 1));
    EXPECT_THAT(image.at(10, 15), IsAbout(Color{0, 255, 0, 64}, 1));
    EXPECT_EQ(image.at(30, 30).a, 0);

    // Shown over white, about the node's origin.
    capture.setPosition({50, 100});
    capture.add(create<Sprite>("white.png"), -1).setScale(3);
    // Red at an opacity of 64 over white leaves 255 - 64 = 191 of green and blue. The place is
    // pixel (10, 5) of the image: 20 left of the node plus 10, and 20 above it minus 5.
    EXPECT_THAT(shownAt(40, 115), IsAbout(Color{255, 191, 191}, 1));
    EXPECT_EQ(shownAt(60, 90), kWhite);
}

TEST_F(Drawing, ACaptureOfPartOfTheWorldHoldsOnlyThatPart) {
    Node& parent = scene().emplace<Node>();
    addSprite(parent, "flag.png", {0, 10});
    parent.setPosition({10, 20});
    // Widened to whole units: from (5, 25) to (15, 35).
    RenderTexture& capture = scene().emplace<RenderTexture>(Rect{{5.5f, 25}, {9.2f, 10}});
    capture.capture(parent);

    EXPECT_EQ(capture.picture().size(), (Size{10, 10}));
    const Image image = capture.image();
    // The image's top is at y = 35, so row 2 is at 33, above the flag's middle at 30, and row 7 is
    // at 28, below it.
    EXPECT_THAT(image.at(5, 2), IsAbout(kRed, 1));
    EXPECT_THAT(image.at(5, 7), IsAbout(kGreen, 1));
}

TEST_F(Drawing, AScrollViewClipsUnderAScaledAncestorAndNothingAfterIt) {
    Node& holder = scene().emplace<Node>();
    holder.setScale(2);
    holder.setPosition({10, 20});
    // Scaled by 2 from (10, 20), the view covers x from 10 to 50 and y from 20 to 80. The pixels
    // at 49 and 79 are the last inside, those at 50 and 80 the first outside.
    const ScrollView& view = holder.emplace<ScrollView>(Size{20, 30}, Axis::vertical);
    // Far larger than the view on every side, so that only the clipping can bound it.
    addSprite(view.container(), "blue.png", {}).setScale(20);
    // So small that the renderer makes a half-size copy in the middle of the clipped drawing.
    view.container().add(create<Sprite>("flag.png"), -1).setScale(0.2f);
    // Drawn after the view and outside its box, so a clip left switched on would hide it.
    addSprite(scene(), "white.png", {80, 180});

    EXPECT_THAT((std::array{shownAt(10, 20), shownAt(49, 79)}), Each(kBlue));
    EXPECT_THAT((std::array{shownAt(9, 20), shownAt(10, 19), shownAt(50, 79), shownAt(49, 80)}),
                Each(kBlack));
    EXPECT_EQ(shownAt(80, 180), kWhite);
}

TEST_F(Drawing, APictureShownSmallFillsItsBoxToTheEdges) {
    // At under half its size the renderer shows a half-size copy, which it does not clear before it copies.
    Sprite& small = scene().emplace<Sprite>(Texture::from(Image(201, 101, kRed)));
    small.setPosition(kStage.center());
    small.setScale(0.3f);
    // The picture is 201 × 0.3 = 60.3 wide and 101 × 0.3 = 30.3 high, so its edges cut through
    // pixels, at 19.85 and 80.15 across. The places looked at leave those pixels out, as they may
    // be blended.
    const int left = 50 - 30, right = 50 + 30, bottom = 100 - 15, top = 100 + 15;
    EXPECT_THAT((std::array{shownAt(left + 1, bottom + 1), shownAt(right - 2, bottom + 1),
                            shownAt(left + 1, top - 2), shownAt(right - 2, top - 2)}),
                Each(IsAbout(kRed, 1)));
    EXPECT_THAT((std::array{shownAt(left - 2, 100), shownAt(right + 1, 100), shownAt(50, bottom - 2),
                            shownAt(50, top + 1)}),
                Each(kBlack));
}

TEST_F(Drawing, TilesFadeTowardsTheTopRightCorner) {
    GridNode& grid = scene().emplace<GridNode>();
    addSprite(grid, "flag.png", kStage.center()).setSize(kStage);
    grid.fadeOutTiles(1, 10);
    // Halfway through, the bottom left is gone while the top right still stands; that corner goes
    // by the end of the second.
    play(0.5);
    EXPECT_EQ(shownAt(5, 10), kBlack);
    EXPECT_EQ(shownAt(95, 190), kRed);
    play(0.5);
    EXPECT_EQ(shownAt(95, 190), kBlack);
}

TEST_F(Drawing, ALineStaysAndAStreakFades) {
    scene().emplace<LineNode>(4.f).drawLine({10, 150}, {90, 190}, kGreen);
    Node& streak = scene().emplace<MotionStreak>(MotionStreak::Style{1, 1, 10, kRed, "white.png"});
    for (const float x : {10, 50, 90}) {
        streak.setPosition({x, 50});
        // A frame that takes no time lets the streak take up each place before the next one is
        // set, without any of its trail fading.
        play(0);
    }
    // The streak is 10 wide about y = 50 and so reaches from 45 to 55: 53 is inside and 57
    // outside.
    EXPECT_EQ(shownAt(30, 53), kRed);
    EXPECT_EQ(shownAt(30, 57), kBlack);
    play(1.1);
    EXPECT_EQ(shownAt(30, 53), kBlack);
    EXPECT_EQ(shownAt(50, 170), kGreen);
}

TEST_F(Drawing, AMeshDrawsAPictureMadeReadyAheadWholeAndNotJustThePartThatShows) {
    // Transparent but for its right quarter, which a streak draws along its left edge.
    Image edge(20, 20);
    for (int row = 0; row < 20; ++row) {
        for (int column = 15; column < 20; ++column) {
            edge.at(column, row) = kRed;
        }
    }
    ASSERT_TRUE(edge.save(pathOf("edge.png")));
    // Made ready ahead, the picture may be cut down to the quarter that shows. The streak spreads
    // it over its whole width, so with the cut one all three places below would be red.
    Texture::prefetch({"edge.png"});
    Node& streak =
        scene().emplace<MotionStreak>(MotionStreak::Style{1, 1, 20, {255, 255, 255, 255}, "edge.png"});
    for (const float x : {10, 50, 90}) {
        streak.setPosition({x, 50});
        play(0);
    }
    // The streak runs to the right, so its left edge is the upper one. It covers y from 40 to 60,
    // and the red quarter takes the top 5 units, from 55 to 60.
    expectToSee({{"the left edge", 30, 58, kRed},
                 {"the middle", 30, 50, kBlack},
                 {"the right edge", 30, 42, kBlack}});
}

TEST_F(Drawing, AParticleSystemRemovesItselfWhenItsLastParticleDies) {
    put("puff.plist", R"(<plist><dict><key>textures</key><string>blue.png</string>
                         <key>rate</key><integer>10</integer><key>duration</key><real>1</real>
                         <key>life</key><string>0.9..1</string></dict></plist>)");
    // The scene owns the system, and this pointer turns empty when it is destroyed, which a plain
    // reference could not tell.
    const Weak<Node> puff = &scene().emplace<ParticleSystem>("puff.plist");
    puff->setPosition({50, 50});
    // Particles are born for one second and live for at most one more. At 1.5 seconds some are
    // left, and at 2.1 the last has died.
    play(1.5);
    EXPECT_EQ(shownAt(50, 50), kBlue);
    play(0.6);
    EXPECT_FALSE(puff);
}

TEST_F(Drawing, ALabelWrapsAtItsWidthAndShowsEvenInvalidText) {
    // The width is fixed and the height of 0 leaves it to the text, so the label's height tells
    // how many lines there are.
    Label& label = scene().emplace<Label>(TextStyle{.color = kRed}, Size{90, 0});
    label.setPosition(kStage.center());
    label.setText("one");
    const float lineHeight = label.size().height;
    // The byte ff never occurs in UTF-8, and c3 lacks the byte that should follow it. Neither may
    // stop the rest of the text from showing.
    label.setText("one \xff\xc3 two three");
    EXPECT_GE(label.size().height, 2 * lineHeight);
    const Image shown = Window::current()->snapshot();
    // Counts only pure red, since the smoothed edges of the letters are mixed with the background.
    EXPECT_GT(std::ranges::count(shown.pixels(), kRed), 20);
}

// A server's texts carry them, and a font without them would show empty boxes in the text's colour.
TEST_F(Drawing, EmojiShowInTheirOwnColours) {
    // The last two are made of several code points each: a heart with a variation selector, and a
    // flag spelt with two letters. Each has to come out as one picture.
    const std::vector<std::string> emoji{"🌸", "👗", "🎀", "🍰", "❤️", "🇫🇷"};
    const TextStyle black{.fontSize = 40, .color = kBlack};
    std::string all = "Tap";
    for (const std::string& one : emoji) {
        all += ' ' + one;
    }
    EXPECT_EQ(TextLayout(all, black, 0).missingGlyphs(), 0);
    // Black text smoothed at its edges has equal channels throughout, so a pixel whose channels
    // differ can come only from an emoji's own picture.
    const auto isColoured = [](Color pixel) {
        return pixel.a > 0 && (pixel.r != pixel.g || pixel.g != pixel.b);
    };
    for (const std::string& one : emoji) {
        const TextLayout text(one, black, 0);
        const Image shown = text.render(0, text.pictureSize().height, 1);
        EXPECT_GT(std::ranges::count_if(shown.pixels(), isColoured), 100) << one;
    }
}

}  // namespace
}  // namespace engine
