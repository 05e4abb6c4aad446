/*
 * Checks that drawing just the part of a frame that differs gives the same result as drawing all
 * of it. Two tests of plain functions come first: gathering boxes into a few, and telling when a
 * picture lies texel on pixel. The Redrawing tests then change a scene and call drawn(), which
 * compares the partial drawing with a complete one and returns the box that was drawn. A first
 * call settles the starting picture, so that later ones see only the change.
 */
#include <SDL.h>

#include "Fixture.h"
#include "engine/graphics/FrameLog.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

// GoogleTest finds it through the type's namespace, so it stays outside the unnamed one; without
// it, a failure would show bytes.
void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

namespace {

using namespace testing;

TEST(CoveringBoxes, HoldEveryBoxInFewWithoutGatheringFarOnes) {
    std::vector<PixelBox> scattered;
    for (int each = 0; each < 200; ++each) {
        // Neither 37 nor 91 shares a factor with 190, so the boxes spread evenly, and the same way
        // in each run. They end by x 201 and y 198, within the 256 × 256 allowed below.
        const int x = each * 37 % 190;
        const int y = each * 91 % 190;
        scattered.push_back({x, y, x + 12, y + 9});
    }
    const struct {
        const char* what;
        std::vector<PixelBox> boxes;
        std::size_t most;
        /// -1: any number up to `most`.
        int count;
        // Limits the sum of the covering areas, which shows whether far boxes were joined: the two
        // far corners take 200 apart, but 610 × 1110 in one box. Of the three boxes for two
        // places, the near pair becomes 30 × 10, and with the far 100 that makes 400.
        long mostArea;
    } cases[] = {
        {"nothing", {}, 6, 0, 0},
        {"empty ones", {{5, 5, 5, 9}, {3, 8, 1, 9}}, 6, 0, 0},
        {"one inside another", {{0, 0, 10, 10}, {2, 2, 5, 5}}, 6, 1, 100},
        {"two halves of one", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 6, 1, 200},
        {"two far corners", {{0, 0, 10, 10}, {600, 1100, 610, 1110}}, 6, 2, 200},
        {"three, for two", {{0, 0, 10, 10}, {20, 0, 30, 10}, {600, 1100, 610, 1110}}, 2, 2, 400},
        {"many small ones in a corner", scattered, 6, -1, 256L * 256},
    };
    for (const auto& [what, boxes, most, count, mostArea] : cases) {
        const std::vector<PixelBox> covering = coveringBoxes(boxes, most);
        EXPECT_LE(covering.size(), most) << what;
        if (count >= 0) {
            EXPECT_EQ(covering.size(), static_cast<std::size_t>(count)) << what;
        }
        long area = 0;
        for (const PixelBox& box : covering) {
            area += box.area();
        }
        EXPECT_LE(area, mostArea) << what;
        for (const PixelBox& box : boxes) {
            if (box.empty()) continue;
            // Each box must lie whole in a single covering box, not in several together.
            EXPECT_THAT(
                covering,
                Contains(Truly([&](const PixelBox& cover) { return cover.intersection(box) == box; })))
                << what;
        }
    }
}

TEST(ShowsTexelsOnPixels, OnlyAtItsOwnSizeAndMovedByWholePixels) {
    // A 4 × 2 texture as a quad is sent, its top-left corner at (x, y), `scale` pixels a texel.
    const auto quad = [](float x, float y, float scale) {
        const auto corner = [&](float u, float v) {
            return SDL_Vertex{{x + u * 4 * scale, y + v * 2 * scale}, {255, 255, 255, 255}, {u, v}};
        };
        return std::vector<SDL_Vertex>{corner(0, 0), corner(1, 0), corner(1, 1),
                                       corner(0, 0), corner(1, 1), corner(0, 1)};
    };
    std::vector<SDL_Vertex> turned = quad(10, 10, 1);
    // Swaps the top right and bottom left corners of the texture while the quad stays where it is,
    // so rows show as columns.
    std::swap(turned[1].tex_coord, turned[5].tex_coord);
    std::vector<SDL_Vertex> flipped = quad(10, 10, 1);
    for (SDL_Vertex& vertex : flipped) {
        vertex.tex_coord.x = 1 - vertex.tex_coord.x;
    }
    // Rounding must pass and visible offsets must not: 0.0001 of a pixel is accepted, while at a
    // scale of 0.99 the 4 texels span 3.96 pixels, and that 0.04 is already too much.
    const struct {
        const char* what;
        std::vector<SDL_Vertex> vertices;
        bool onPixels;
    } cases[] = {
        {"at its own size", quad(10, 20, 1), true},
        {"off the window", quad(-3, -7, 1), true},
        {"a hair off a pixel", quad(10.0001f, 20, 1), true},
        {"half a pixel off", quad(10.5f, 20, 1), false},
        {"a tenth off, upwards", quad(10, 19.9f, 1), false},
        {"twice its size", quad(10, 20, 2), false},
        {"a little smaller", quad(10, 20, 0.99f), false},
        {"turned", turned, false},
        {"mirrored", flipped, false},
        {"nothing", {}, false},
    };
    for (const auto& [what, vertices, onPixels] : cases) {
        EXPECT_EQ(showsTexelsOnPixels(vertices, 4, 2), onPixels) << what;
    }
}

/// Each frame draws only where it differs from the one before, which must show what drawing it whole does.
class Redrawing : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        backdrop_ = &scene().emplace<Sprite>("white.png");
        backdrop_->setAnchor({});
        backdrop_->setSize(kStage);
    }

    // Compares the drawing of the changes with one of the whole scene, and returns the box of the
    // former, or nothing if nothing was drawn. That box has to be taken before repaint() makes the
    // whole window due; the second take throws the whole drawing's box away, or the next call
    // would count it.
    static std::optional<PixelBox> drawn() {
        const Image partly = Window::current()->snapshot();
        const std::optional<PixelBox> box = renderer().takeUnshown();
        Window::current()->repaint();
        const Image whole = Window::current()->snapshot();
        static_cast<void>(renderer().takeUnshown());
        EXPECT_TRUE(std::ranges::equal(partly.pixels(), whole.pixels()));
        return box;
    }

    Sprite* backdrop_ = nullptr;
};

TEST_F(Redrawing, AFrameThatChangedNothingDrawsNothing) {
    scene().emplace<Sprite>("flag.png").setPosition({50, 50});
    drawn();
    EXPECT_EQ(drawn(), std::nullopt);
    play(1);
    EXPECT_EQ(drawn(), std::nullopt);
}

TEST_F(Redrawing, ASmallChangeDrawsOnlyAroundWhereItWasAndIs) {
    Sprite& flag = scene().emplace<Sprite>("flag.png");
    flag.setPosition({50, 50});
    // Half see-through and over the flag, so a redrawn part needs what lies under the veil as
    // well.
    Sprite& veil = scene().emplace<Sprite>("blue.png");
    veil.setPosition({55, 55});
    veil.setOpacity(128);
    drawn();

    flag.setPosition({60, 50});
    // From x 40 to 70 in units, which are pixels here, and y 40 to 60 from the bottom: 150 to 160 from
    // the top. One more pixel on every side.
    EXPECT_EQ(drawn(), (PixelBox{39, 139, 71, 161}));

    // Each change starts from the state that the one before it left.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the veil goes under the flag", [&] { veil.setZ(-1); }},
        {"it comes back over", [&] { veil.setZ(1); }},
        {"it fades", [&] { veil.setOpacity(60); }},
        {"it turns", [&] { veil.setRotation(30); }},
        {"the flag goes", [&] { flag.setVisible(false); }},
        {"it shows another picture",
         [&] {
             flag.setVisible(true);
             flag.setPicture("dot.png");
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const std::optional<PixelBox> box = drawn();
        ASSERT_TRUE(box) << what;
        EXPECT_LT(box->area(), 40 * 40) << what;
    }
}

TEST_F(Redrawing, AnOpaquePictureUnderPartOfAChangeLeavesTheRestToBeBlackened) {
    // Nothing but black is left around the blue picture, so a pixel that the flag leaves there has
    // to be cleared and not just drawn over.
    backdrop_->setVisible(false);
    // Opaque, and the first picture under the change, which reaches beyond it on every side but the left.
    Sprite& ground = scene().emplace<Sprite>("blue.png");
    ground.setPosition({50, 100});
    ground.setScale(2);
    Sprite& flag = scene().emplace<Sprite>("flag.png");
    flag.setPosition({30, 100});
    drawn();
    for (const float x : {45.f, 52.f, 75.f, 50.f}) {
        flag.setPosition({x, 100});
        EXPECT_TRUE(drawn()) << x;
    }
}

TEST_F(Redrawing, APictureAtItsOwnSizeAndEnlargedInOneFrameShowsSharpAndSmooth) {
    // Red above green, and in between, blended, once the flag is enlarged.
    Sprite& large = scene().emplace<Sprite>("flag.png");
    large.setPosition({50, 140});
    large.setScale(4);
    // The same picture as the large one, so one way of sampling for both would fail one half of
    // the checks.
    Sprite& own = scene().emplace<Sprite>("flag.png");
    own.setPosition({50, 40});
    drawn();
    EXPECT_EQ(shownAt(50, 40), kRed);
    EXPECT_EQ(shownAt(50, 39), kGreen);
    const Color between = shownAt(50, 140);
    EXPECT_GT(between.r, 40);
    EXPECT_GT(between.g, 40);
}

TEST_F(Redrawing, WhatLiesUnderAnOpaqueMiddleShowsAroundItAsInADrawingOfTheWhole) {
    // Opaque in its middle, half see-through around that, and clear at its edges.
    constexpr int kSide = 48;
    Image picture(kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // The distance to the nearest edge: 0 to 3 is clear, 4 to 7 half blue, and from 8 on
            // opaque, which leaves a middle of 32 × 32.
            const int edge = std::min({row, column, kSide - 1 - row, kSide - 1 - column});
            picture.at(column, row) = edge < 4   ? Color{0, 0, 0, 0}
                                      : edge < 8 ? Color{0, 0, 255, 128}
                                                 : Color{255, 255, 0, 255};
        }
    }
    Sprite& under = scene().emplace<Sprite>("flag.png");
    under.setScale(3);
    under.setPosition({50, 100});
    Sprite& cover = scene().emplace<Sprite>(Texture::from(picture, Texture::Holds::shownPart));
    Sprite& over = scene().emplace<Sprite>("dot.png");
    drawn();
    for (int frame = 0; frame < 8; ++frame) {
        // Fractions of a pixel, and scales from 1.5 to 1.71, let the edges of the opaque middle
        // fall between pixels.
        cover.setPosition({46.f + frame, 96.f + frame * 0.7f});
        cover.setScale(1.5f + frame * 0.03f);
        // In frames 2 and 5 even the middle lets through what is under it.
        cover.setOpacity(frame % 3 == 2 ? 200 : 255);
        over.setPosition({40.f + frame * 2, 100});
        EXPECT_TRUE(drawn()) << frame;
    }
}

TEST_F(Redrawing, PicturesThatChangeWithoutMovingAreDrawnAgain) {
    Node& model = scene().emplace<Node>();
    Sprite& shape = model.emplace<Sprite>("blue.png");
    shape.setPosition({10, 10});
    RenderTexture& capture = scene().emplace<RenderTexture>(Rect{{0, 0}, {20, 20}});
    capture.picture().setPosition({70, 170});
    capture.capture(model);
    // Shown only while it is captured, so what changes on the stage is the content of the capture
    // and not the model.
    model.setVisible(false);
    drawn();

    shape.setPicture("flag.png");
    model.setVisible(true);
    capture.capture(model);
    model.setVisible(false);
    EXPECT_TRUE(drawn());
    // Just above the picture's middle at 170, in the red half of the flag.
    EXPECT_EQ(shownAt(70, 175), kRed);
}

TEST_F(Redrawing, ClippedAndScatteredChangesShowAsADrawingOfTheWhole) {
    ScrollView& view = scene().emplace<ScrollView>(Size{40, 40}, Axis::vertical);
    view.setPosition({30, 80});
    Sprite& inside = view.container().emplace<Sprite>("flag.png");
    inside.setScale(3);
    put("snow.plist", R"(<plist><dict><key>textures</key><string>dot.png</string>
                         <key>rate</key><integer>40</integer><key>duration</key><integer>-1</integer>
                         <key>life</key><string>1..2</string><key>x</key><string>-50..50</string>
                         <key>y</key><string>-100..100</string><key>speed</key><string>5..20</string>
                         <key>opacity</key><real>0.6</real></dict></plist>)");
    // The particles start anywhere on the stage: up to 50 to either side of its centre and 100 up
    // or down.
    scene().emplace<ParticleSystem>("snow.plist").setPosition(kStage.center());
    // One and a half seconds. Each drawn() compares the pixels by itself, so its box is not needed
    // here.
    for (int frame = 0; frame < 90; ++frame) {
        // The clip widens or narrows now and then, and the picture moves under it at other times.
        if (frame % 3 == 0) view.setSize({40.f + frame % 11, 40});
        if (frame % 3 == 1)
            inside.setPosition({static_cast<float>(frame % 30), static_cast<float>(frame % 20)});
        play(1.0 / 60);
        drawn();
    }
}

}  // namespace
}  // namespace engine
