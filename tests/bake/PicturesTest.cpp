/*
 * Bakes small picture tables and checks the size, ink and single pixels of the results. A test
 * writes its drawings and table with put, bakes, and loads the written files again. Faulty input
 * goes through expectRefused, paired with a piece of the message it must cause. Several expected
 * numbers include the 2 pixels that surround the ink by default.
 */
#include "Bakery.h"
#include "pictures/Image.h"

namespace bake {

void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << concat(rect.width, 'x', rect.height, " at ", rect.x, ", ", rect.y);
}

namespace {

class Pictures : public Bakery {
protected:
    void bakeEntry(const std::string& entry) {
        put("pictures/all.json", '[' + entry + ']');
        bake();
    }

    void expectPicture(const std::string& name, int width, int height, const Rect& ink) const {
        const Image image = Image::load(baked(name));
        EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(width, height)) << name;
        EXPECT_EQ(image.ink(), ink) << name;
    }

    [[nodiscard]] uint32_t pixel(const std::string& name, int x, int y) const {
        return Image::load(baked(name)).row(y)[x];
    }
};

TEST_F(Pictures, AFamilySharesOneBoxAndStaysInRegister) {
    bakeEntry(R"({"out": "{n}.png", "n": [0, 2], "blank": [0], "draw": "shapes.svg#part-{n}"})");
    // Together the inks reach from 2 to 12 + 40 = 52, and 2 more pixels on the far side make 54.
    // The blank member gets the same box without ink.
    expectPicture("0.png", 54, 54, {});
    expectPicture("1.png", 54, 54, {2, 2, 20, 20});
    expectPicture("2.png", 54, 54, {12, 12, 40, 40});
}

TEST_F(Pictures, BoxScaleAndFitSetTheSize) {
    bakeEntry(R"({"out": "boxed.png", "draw": "shapes.svg#part-1", "box": [0, 0, 25, 50], "scale": 2},
                 {"out": "icon.png", "draw": "shapes.svg#apart", "fit": [100, 100], "margin": 10})");
    // The box of 25 × 50 doubles to 50 × 100. Part 1 is 20 wide from x = 10, so the box cuts it at
    // 25, which leaves 15 × 2 = 30.
    expectPicture("boxed.png", 50, 100, {20, 40, 30, 40});
    const Image icon = Image::load(baked("icon.png"));
    EXPECT_EQ(std::pair(icon.width(), icon.height()), std::pair(100, 100));
    // A margin of 10 leaves 80 × 80, which the drawing, twice as high as wide, fills in height.
    EXPECT_NEAR(icon.ink().height, 80, 1);
    EXPECT_NEAR(icon.ink().width, 40, 1);
    EXPECT_NEAR(icon.ink().centre().x, 50, 1);
}

TEST_F(Pictures, RowsStyleEachMemberAndLayersStackBackToFront) {
    bakeEntry(R"({"out": "{n}.png", "box": [0, 0, 100, 100], "rows": [{"ink": "#112233"}, {"ink": "#445566"}],
                  "draw": ["shapes.svg#part-2",
                           {"from": "shapes.svg#part-1", "move": [5, 0], "style": "rect { fill: {ink} }"}]})");
    // Part 1 covers x from 10 to 30, moved from 15 to 35. So x = 33 proves both the move and the
    // top layer, (50, 60) shows the lower layer alone, and (12, 25) is where part 1 would be
    // unmoved.
    EXPECT_EQ(pixel("1.png", 33, 35), 0xff112233);
    EXPECT_EQ(pixel("2.png", 33, 35), 0xff445566);
    EXPECT_EQ(pixel("2.png", 50, 60), 0xff0000ff);
    EXPECT_EQ(pixel("2.png", 12, 25), 0U);
}

TEST_F(Pictures, AnElementKeepsItsAncestorsAndInkOutsideTheViewBox) {
    put("art/nested.svg", drawing(R"svg(<g transform="scale(2)" fill="#f00" opacity="0.5">
                                          <rect id="far" x="300" width="10" height="5"/><circle r="400"/></g>)svg"));
    bakeEntry(R"({"out": "far.png", "draw": "nested.svg#far"})");
    expectPicture("far.png", 24, 14, {2, 2, 20, 10});
    // Colours are stored multiplied by their alpha, so half of 0xff stands in both alpha and red.
    EXPECT_EQ(pixel("far.png", 10, 5), 0x80800000) << "half-transparent red, neither darker nor paler";
}

TEST_F(Pictures, FaultsAreNamed) {
    expectRefused("art/broken.svg", {{"<svg>\n<g>\n</svg>", "line 3"}});
    put("art/hidden.svg",
        drawing(R"(<defs><circle id="dot" r="5"/></defs><use id="lost" href="gone.svg#x"/>)"));
    // With "fit" [4, 100] the default margin takes 2 + 2 = 4, the whole width. Without {n} in its
    // name, a.png would be made once for each number.
    expectRefused(
        "pictures/bad.json",
        {{"[\n{]", "line 2"},
         {R"([{"out": "a.png", "draw": "nowhere.svg"}])", "there is no drawing nowhere.svg"},
         {R"([{"out": "a.png", "draw": "shapes.svg#hat"}])", "shapes.svg has no element #hat"},
         {R"([{"out": "a.png", "draw": "hidden.svg#dot"}])", "nothing is drawn"},
         {R"([{"out": "a.png", "draw": "hidden.svg#lost"}])", "there is no drawing gone.svg"},
         {R"([{"out": "a.png", "draw": "shapes.svg", "sacle": 2}])", "unknown key \"sacle\""},
         {R"([{"out": "a.png", "draw": "shapes.svg", "fit": [4, 100]}])", "\"fit\" leaves no room"},
         {R"([{"out": "a.png", "n": [1, 2], "draw": "shapes.svg"}])", "a.png is also made by"},
         {R"([{"out": "{n}.png", "n": [1, 3], "rows": [{}], "draw": "shapes.svg"}])", "1 rows for 3 numbers"},
         {R"([{"out": "../a.png", "draw": "shapes.svg"}])", "not a plain relative path"}});
}

}  // namespace
}  // namespace bake
