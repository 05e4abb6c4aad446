/*
 * Tests the tools that fill areas, bite holes and draw lines on a picture shown as a sprite. Pages
 * are saved into a folder of the test's own, which replaces the asset folder, and are then loaded
 * by name like other pictures. Touches arrive through Canvas, which passes them to whichever tool
 * the test has assigned, or the tools are called directly. Results are read from window snapshots,
 * from the sprite's texture or from the bitten image that EatManager holds.
 */
#include <filesystem>

#include "engine/files/Assets.h"
#include "framework/painting/ColorManager.h"
#include "framework/painting/DrawLineManager.h"
#include "framework/painting/EatManager.h"
#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// Hands touches to the tool under test.
struct Canvas : BaseView {
    bool onTouchBegan(const Touch& touch) override {
        // A handler must be assigned before the first touch, since calling an empty std::function
        // throws. The same holds for moves.
        pressed(touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { moved(touch); }

    std::function<void(const Touch&)> pressed;
    std::function<void(const Touch&)> moved;
};

class PictureTools : public GameTest {
protected:
    PictureTools() {
        // The game has to exist before the canvas is added to its scene and its assets are
        // replaced.
        game();
        canvas_ = &stage().scene().emplace<Canvas>();
        std::filesystem::create_directories(folder_);
        assets() = Assets(folder_);
    }
    ~PictureTools() override { std::filesystem::remove_all(folder_); }

    /// Shows a white page as large as the window, with an upright black line at x 200.
    Sprite& addPage(const std::string& name) {
        Image page(680, 1210, kWhite);
        for (int row = 0; row < page.height(); ++row) {
            page.at(200, row) = kBlack;
        }
        EXPECT_TRUE(page.save(folder_ / name));
        Sprite& sprite = canvas_->emplace<Sprite>(name);
        sprite.setPosition(kDesignSize.center());
        return sprite;
    }

    // Turns a point that counts upwards into a row: in a window 1210 high, y 0 is row 1209.
    static Color shownAt(int x, int y) { return Game::snapshot().at(x, 1209 - y); }
    static long holesIn(const std::string& name) {
        return std::ranges::count(EatManager::getInstance().getEatImageIcon(name).pixels(),
                                  Color{0, 0, 0, 0});
    }

    // The process number keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder_ = TempDir() + "boutique-pages-" + std::to_string(getpid());
    Canvas* canvas_;
    ColorManager& fill_ = ColorManager::getInstance();
    EatManager& mouth_ = EatManager::getInstance();
};

TEST_F(PictureTools, AFillReachesTheLinesAndEdgesAndAWideOneBothSidesOfALine) {
    Sprite& page = addPage("page.png");
    fill_.addColorImage(&page, "page.png");
    const TexturePtr untouched = page.texture();
    canvas_->pressed = [&](const Touch& touch) { fill_.drawColor(touch.location, kRed); };
    // 200.5 is the middle of pixel column 200, the black line. A fill that starts on a line
    // changes nothing.
    game().tap({200.5f, 600});
    EXPECT_EQ(page.texture(), untouched);

    // The second fill has the area's own colour, and must end all the same.
    for (int round = 0; round < 2; ++round) {
        game().tap({100, 600});
        const Image shown = Game::snapshot();
        // The fill stops at the line, so it takes columns 0 to 199 over the full height.
        EXPECT_EQ(std::ranges::count(shown.pixels(), kRed), 200 * 1210);
        EXPECT_EQ(shown.at(201, 0), kWhite);
    }

    fill_.drawCircleColor({200.5f, 600}, kBlue);
    // Started on the line, the wide fill takes both sides, 680 - 1 columns, and replaces the red,
    // but leaves the line itself black.
    EXPECT_EQ(std::ranges::count(Game::snapshot().pixels(), kBlue), 679 * 1210);
    EXPECT_EQ(shownAt(200, 600), kBlack);
}

TEST_F(PictureTools, AWholeBlankPageIsFilledAtOnce) {
    ASSERT_TRUE(Image(680, 1210, kWhite).save(folder_ / "blank.png"));
    // The sprite shows the page with the line, but the fill works on the blank picture. The full
    // count proves that the sprite then shows the latter.
    fill_.addColorImage(&addPage("page.png"), "blank.png");
    fill_.drawColor({5, 5}, kRed);
    EXPECT_EQ(std::ranges::count(Game::snapshot().pixels(), kRed), 680 * 1210);
}

TEST_F(PictureTools, BitesComeInFourShapesAndAreCutOffAtTheEdge) {
    Sprite& cake = addPage("cake.png");
    canvas_->pressed = [&](const Touch& touch) { mouth_.onEat(&cake, "cake.png", touch, 2); };
    const auto holeSizesAt = [&](Vec2 point) {
        std::set<long> sizes;
        for (int bite = 0; bite < 24; ++bite) {
            // Clearing before each bite makes the count that of a single bite. Repeats are needed
            // because the shape varies from bite to bite.
            mouth_.clearEatImage();
            game().tap(point);
            sizes.insert(holesIn("cake.png"));
        }
        return sizes;
    };
    // The two bars are equally large until an edge cuts them.
    EXPECT_THAT(holeSizesAt({400, 600}), ElementsAre(3 * 3, 5 * 5, 9 * 5));
    // At x 0 the columns left of the picture are lost: 3 × 3 becomes 2 × 3, 5 × 5 becomes 3 × 5,
    // the wide bar 9 × 5 becomes 5 × 5, and the tall one 5 × 9 becomes 3 × 9.
    EXPECT_THAT(holeSizesAt({0, 600}), ElementsAre(2 * 3, 3 * 5, 5 * 5, 3 * 9));
}

TEST_F(PictureTools, BitesShowAndAddUpOnEachPictureUntilAllAreUndone) {
    Sprite& below = addPage("below.png");
    Sprite& above = addPage("above.png");
    // Red tells the lower page from the upper one when it shows through a hole.
    below.setColor(kRed);
    mouth_.onEat(&below, "below.png", {.location = {100, 100}}, 10);
    for (const float y : {300.f, 900.f}) {
        mouth_.onEat(&above, "above.png", {.location = {400, y}}, 10);
    }
    EXPECT_EQ(shownAt(400, 300), kRed);
    EXPECT_EQ(shownAt(400, 900), kRed);
    // The hole bitten here is in the lower page, so the upper one still covers it. Bites on one
    // picture leave the other alone.
    EXPECT_EQ(shownAt(100, 100), kWhite);
    EXPECT_GT(holesIn("below.png"), 0);
    mouth_.clearEatImage();
    EXPECT_EQ(holesIn("below.png") + holesIn("above.png"), 0);
}

TEST_F(PictureTools, WithoutAPictureOrItsSpriteNeitherAFillNorABiteDoesAnything) {
    Sprite& page = addPage("page.png");
    const TexturePtr untouched = page.texture();
    const Vec2 point{100, 100};
    fill_.drawColor(point, kRed);
    // No picture has been bitten or chosen for filling yet, and these calls must simply return.
    mouth_.onChangeRGB(100, 100);

    fill_.addColorImage(&page, "lost.png");
    fill_.drawColor(point, kRed);
    fill_.drawCircleColor(point, kRed);
    mouth_.onEat(&page, "lost.png", {.location = point}, 10);
    EXPECT_EQ(page.texture(), untouched);
    EXPECT_THAT(std::exchange(game().problems(), {}), AllOf(Not(IsEmpty()), Each(HasSubstr("lost.png"))));

    fill_.addColorImage(&page, "page.png");
    page.removeFromParent();
    // By now the sprite has left the scene, and a fill that still names it must do nothing.
    game().frame();
    fill_.drawColor(point, kRed);
    mouth_.onEat(nullptr, "page.png", {.location = point}, 10);
    EXPECT_EQ(holesIn("page.png"), 0);
}

TEST_F(PictureTools, ALineFollowsTheFingerOnlyWhileThereIsADrawing) {
    DrawLineManager& pen = DrawLineManager::getInstance();
    Sprite& page = addPage("page.png");
    pen.onDrawMove({600, 100}, 10, {0, 0, 1});
    pen.addDraw(page);
    pen.onDrawMove({100, 100}, 10, {0, 0, 1});
    // (50, 50) lies on a line from the origin to (100, 100). The move made before addDraw() was
    // not remembered, or the line would have come from (600, 100).
    EXPECT_EQ(shownAt(50, 50), kBlue);

    canvas_->pressed = [&](const Touch& touch) { pen.onDrawBegin(touch.location); };
    canvas_->moved = [&](const Touch& touch) { pen.onDrawMove(touch.location, 20, {1, 0, 0}); };
    game().drag({300, 500}, {500, 500});
    // A width of 20 reaches 10 to either side, so y 508 is covered and 512 is not.
    EXPECT_EQ(shownAt(400, 508), kRed);
    EXPECT_EQ(shownAt(400, 512), kWhite);
    // This point lies midway between (100, 100) and (300, 500) in height and would be coloured if
    // onDrawBegin() joined the new line to the last one.
    EXPECT_EQ(shownAt(250, 400), kWhite);

    pen.removeDraw();
    // A second removal without a drawing does nothing. The earlier line has gone with the drawing,
    // and the drag adds no new one.
    pen.removeDraw();
    game().drag({300, 500}, {500, 500});
    EXPECT_EQ(shownAt(400, 500), kWhite);
}

}  // namespace
}  // namespace boutique
