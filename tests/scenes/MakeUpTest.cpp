/*
 * Seats a customer at the make-up table, works the tray of tools and the list of items, and checks
 * what her face then shows. Hair, eyes and jewels change at a tap and are compared by picture
 * name. Painted parts change only under the brush, so they are rendered and compared pixel by
 * pixel. A tool is turned to or pulled out first, its list opens, and an item or colour is picked
 * from it. DataManager carries the choices from one scene to the next.
 */
#include "scenes/makeup/HuaZhuangToolView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "support/GameTest.h"
#include "support/robot/Lists.h"
#include "support/robot/Salon.h"

namespace boutique {

using namespace engine;

namespace {

// Position in the list of the item that takes off or wipes what has been chosen.
constexpr int kClear = 0;

class MakeUp : public GameTest {
protected:
    // The customer is set before the jump, because the scene dresses her on arrival. Calling it
    // again in a test seats the next one.
    void seat(int customer = 1) {
        game();
        choices().setGuKe(customer);
        jumpTo(SCENE_HUAZHUANG);
    }
    // Turns the tray to the page of the tool before tapping it; the second gives the list time to
    // open.
    void tapTool(const std::string& tool) {
        game().tap(turnToTool(game(), tool));
        game().wait(1);
    }
    void paint(const std::string& tool) {
        pullOut(game(), tool);
        scrubFace(game());
        game().release();
        game().wait(0.5f);
    }
    // Touches one half of the brow layer only, which leaves a part that is neither clean nor fully
    // painted.
    void dabOneBrow() {
        constexpr Vec2 kTipToFinger{128, -143};
        const Sprite& brows = layer("face/meimao");
        pullOut(game(), "meimao");
        // The brush tip lies away from the finger, so the offset is added to the wanted point: for
        // a tip at (300, 600) the finger goes to (428, 457). The point is three quarters across
        // the layer, on one brow.
        game().moveTo(brows.toWorld(brows.size().at({0.75f, 0.5f})) + kTipToFinger, 30);
        game().release();
        game().wait(0.5f);
    }

    static DataManager& choices() { return DataManager::getInstance(); }
    static Sprite& layer(const std::string& path) {
        return Game::get<HuaZhuangView>().ui().sprite("ren/" + path);
    }
    static HuaZhuangListView& list() { return Game::get<HuaZhuangListView>(); }
    // A hidden list counts as none. Otherwise the kind is read from the icon at position 1, so the
    // list needs at least two.
    static int listKind() {
        return list().isVisible() ? list().getIcons().at(1)->getIconStyle() : HUAZHUANG_NONE;
    }

    /// What a part of the face shows now, by itself.
    static Image look(const std::string& part) { return lookOf(layer("face/" + part)); }
    /// What it would show with this picture.
    static Image lookWith(const std::string& part, const std::string& picture) {
        // Swaps the texture of the live sprite for the length of one capture, so place and size
        // are those of the real face. The old texture has to go back before returning, or later
        // checks would see the borrowed one.
        Sprite& sprite = layer("face/" + part);
        const TexturePtr shown = sprite.texture();
        sprite.setTexture(create<Sprite>("t_huazhuang/ren/" + picture)->texture());
        Image image = lookOf(sprite);
        sprite.setTexture(shown);
        return image;
    }
    // Every pixel has to match. Both images come from a canvas of the same size, so a partly
    // painted part equals neither the clean nor the full picture.
    static bool shows(const std::string& part, const std::string& picture) {
        return std::ranges::equal(look(part).pixels(), lookWith(part, picture).pixels());
    }

private:
    // Captures this node alone, so hair or an open list in front of the face cannot disturb the
    // comparison.
    static Image lookOf(Node& node) {
        const auto canvas = create<RenderTexture>(windowSize());
        canvas->capture(node);
        return canvas->image();
    }
};

TEST_F(MakeUp, EachCustomerComesWithHerOwnHairAndNoJewels) {
    for (const auto& [customer, hair] : {std::pair{1, 1}, {2, 4}, {3, 9}}) {
        // Leftovers from an earlier customer, all different from what is expected below, so a
        // choice that is not reset shows up.
        choices().setZhuangBanTouFa(7);
        choices().setZhuangBanErHuan(3);
        choices().setZhuangBanXiangLian(3);
        choices().setHuaZhuangYanJing(3);
        seat(customer);
        EXPECT_EQ(layer("face").picture(), numberedPicture("t_huazhuang/ren/tou_", customer));
        EXPECT_EQ(layer("shenti").picture(), numberedPicture("t_huazhuang/ren/st_", customer));
        EXPECT_EQ(layer("toufa_qian").picture(), numberedPicture("t_huazhuang/ren/tfq_", hair));
        EXPECT_EQ(layer("erhuan").picture(), "t_huazhuang/ren/ez_0.png");
        EXPECT_EQ(layer("xianglian").picture(), "t_huazhuang/ren/xl_0.png");
        // Eyes start from picture 1, whereas jewels have a picture 0 for wearing none.
        EXPECT_EQ(layer("face/yanjing").picture(), "t_huazhuang/ren/tk_1.png");
        EXPECT_FALSE(list().isVisible());
    }
}

TEST_F(MakeUp, HairEyesAndJewelsChangeAtATapAndAreCleared) {
    // The last field is the picture left after clearing. Hair goes to 1 even for customer 2, who
    // arrives with number 4, so clearing does not bring back her own.
    const struct {
        const char* tool;
        const char* layer;
        std::string family;
        int cleared;
    } kinds[] = {{"toufa", "toufa_hou", "tfh_", 1},
                 {"yanjing", "face/yanjing", "tk_", 1},
                 {"erhuan", "erhuan", "ez_", 0},
                 {"xianglian", "xianglian", "xl_", 0}};
    seat(2);
    for (const auto& kind : kinds) {
        const std::string family = "t_huazhuang/ren/" + kind.family;
        chooseMakeUp(game(), kind.tool, 11);
        EXPECT_EQ(layer(kind.layer).picture(), numberedPicture(family, 11));
        pickFromList(game(), list(), kClear);
        EXPECT_EQ(layer(kind.layer).picture(), numberedPicture(family, kind.cleared));
    }
}

TEST_F(MakeUp, AFingerOnAnItemReadsWhatItWouldShowAndLetsGoOfItUnlessItTaps) {
    const struct {
        const char* tool;
        std::vector<std::pair<const char*, std::string>> layers;
    } kinds[] = {{"toufa", {{"toufa_qian", "tfq_"}, {"toufa_hou", "tfh_"}}},
                 {"yanjing", {{"face/yanjing", "tk_"}}},
                 {"erhuan", {{"erhuan", "ez_"}}},
                 {"xianglian", {{"xianglian", "xl_"}}}};
    seat(2);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.tool);
        tapTool(kind.tool);
        // Hair is drawn in two layers, so one item stands for two pictures that have to be read
        // and shown together.
        const auto pictures = [&](int item) {
            std::vector<std::string> all;
            for (const auto& [name, family] : kind.layers) {
                all.push_back(numberedPicture("t_huazhuang/ren/" + family, item));
            }
            return all;
        };
        const auto shown = [&] {
            std::vector<std::string> all;
            for (const auto& [name, family] : kind.layers) {
                all.push_back(layer(name).picture());
            }
            return all;
        };

        // Even items are locked: a tap on one offers a video.
        game().press(Game::centerOf(*list().getIcons().at(2)));
        // A locked item cannot be put on by the tap, so its picture is not read ahead.
        EXPECT_FALSE(Texture::isPrefetched(pictures(2).front()));
        game().release();
        game().wait(1);

        game().press(Game::centerOf(*list().getIcons().at(3)));
        // Checked while the finger is still down: the reading starts at the press, before it is
        // known whether this will be a tap.
        for (const std::string& picture : pictures(3)) {
            EXPECT_TRUE(Texture::isPrefetched(picture)) << picture;
        }
        game().release();
        // No wait in between, so the change has to be there as soon as the finger lifts.
        EXPECT_EQ(shown(), pictures(3));

        // A finger that scrolls the list chooses nothing.
        const Vec2 start = Game::centerOf(*list().getIcons().at(5));
        game().press(start);
        EXPECT_TRUE(Texture::isPrefetched(pictures(5).front()));
        // Moves far enough to count as scrolling, which turns the press into something other than
        // a tap.
        game().moveTo(start + Vec2{0, 300 * smallScale()}, 10);
        game().release();
        game().wait(1);
        EXPECT_EQ(shown(), pictures(3));
        // Item 3 was chosen and item 5 given up; neither may be held as prefetched afterwards.
        for (const int item : {3, 5}) {
            for (const std::string& picture : pictures(item)) {
                EXPECT_FALSE(Texture::isPrefetched(picture)) << picture;
            }
        }
    }
}

TEST_F(MakeUp, FingersOnTheEyesWhenNextIsTappedChooseNothingForTheFaceHasBeenSaved) {
    seat();
    tapTool("yanjing");
    // The choice and the sound count are noted before the fingers go down, so the checks do not
    // depend on the starting values.
    const int eyes = choices().getHuaZhuangYanJing();
    const int taps = audio().count("doudou.mp3");
    // Items 3 and 5 are unlocked, so only the tap on the next button keeps them from being chosen.
    leaveWithFingersOnList(game(), list(), 3, 5);
    game().waitForScene(SCENE_ZHUANGBAN);
    EXPECT_EQ(choices().getHuaZhuangYanJing(), eyes);
    EXPECT_EQ(audio().count("doudou.mp3"), taps);
}

// The tool's name is also the name of the face part it paints. The family is the start of the file
// names, to which the colour's number is added.
struct PaintedPart {
    std::string tool;
    std::string family;
    std::string clean;
};

// The clean picture is number 1 for meimao and kouhong but number 0 for the others, so it is
// listed and not derived.
const PaintedPart kPaintedParts[] = {{"meimao", "mm_", "mm_1.png"},
                                     {"yanying", "yy_", "yy_0.png"},
                                     {"jiemao", "jm_", "jm_0.png"},
                                     {"saihong", "sh_", "sh_0.png"},
                                     {"kouhong", "kh_", "kh_1.png"}};

TEST_F(MakeUp, EachBrushPaintsItsPartInTheChosenColourAndWipingSelectsTheFirst) {
    seat();
    for (const auto& [tool, family, clean] : kPaintedParts) {
        SCOPED_TRACE(tool);
        chooseMakeUp(game(), tool, 3);
        EXPECT_TRUE(shows(tool, clean)) << "a colour shows only once it is painted";
        paint(tool);
        EXPECT_TRUE(shows(tool, family + "3.png"));
        EXPECT_FALSE(shows(tool, clean));

        pickFromList(game(), list(), kClear);
        EXPECT_TRUE(shows(tool, clean));
        paint(tool);
        // No colour was picked since the wipe, so the brush must have gone back to the first. For
        // yanying this shows yy_1.png, which is not its clean yy_0.png.
        EXPECT_TRUE(shows(tool, family + "1.png"));
    }
}

TEST_F(MakeUp, WipedPaintDoesNotComeBackWithTheNextDab) {
    seat();
    chooseMakeUp(game(), "meimao", 3);
    paint("meimao");
    pickFromList(game(), list(), kClear);

    // Colour 1 of the brows is the clean picture, so only old paint could show.
    dabOneBrow();
    ASSERT_GT(audio().count("shua.mp3"), 0);
    EXPECT_TRUE(shows("meimao", "mm_1.png"));
}

TEST_F(MakeUp, TheNextCustomerHasACleanFaceButTheBrushKeepsItsColour) {
    seat();
    chooseMakeUp(game(), "meimao", 5);
    paint("meimao");
    // Nothing is picked from the list after this, so colour 5 can only come from what the brush
    // has kept.
    seat(2);
    EXPECT_TRUE(shows("meimao", "mm_1.png"));

    dabOneBrow();
    // Two negative checks pin down the state in between: some paint is there, but not the whole
    // part.
    EXPECT_FALSE(shows("meimao", "mm_1.png"));
    EXPECT_FALSE(shows("meimao", "mm_5.png")) << "only one brow has been painted";
    paint("meimao");
    EXPECT_TRUE(shows("meimao", "mm_5.png"));
}

TEST_F(MakeUp, ABrushIsHeardOnlyOverItsPart) {
    seat();
    pullOut(game(), "kouhong");
    EXPECT_EQ(listKind(), HUAZHUANG_KOUHONG);
    // Crosses a place away from the mouth with the brush in hand, which must stay silent.
    game().moveTo({100, 220}, 60);
    EXPECT_EQ(audio().count("shua.mp3"), 0);
    scrubFace(game());
    // The upper limit matters as well: the sound must not start anew with each movement of the
    // scrubbing.
    EXPECT_THAT(audio().count("shua.mp3"), testing::AllOf(testing::Ge(1), testing::Le(3)));
}

TEST_F(MakeUp, AListStaysUntilAnotherToolOrPageIsChosen) {
    seat();
    chooseMakeUp(game(), "meimao", 11);
    // Keeps the icon itself, so the checks below tell a list that stayed from one rebuilt with
    // equal items, and its place shows that the list was not scrolled back.
    const auto icon = list().getIcons().at(11);
    const Vec2 place = icon->worldPosition();
    // Neither a tap on the face nor one on the tool already chosen may close or refill the list.
    game().tap(layer("face"));
    tapTool("meimao");
    EXPECT_EQ(list().getIcons().at(11), icon);
    EXPECT_EQ(icon->worldPosition(), place);

    tapTool("toufa");
    EXPECT_EQ(listKind(), HUAZHUANG_TOUFA);
    // Only turns the page without tapping a tool, and that alone closes the list.
    turnToTool(game(), "yanjing");
    game().wait(1);
    EXPECT_EQ(listKind(), HUAZHUANG_NONE);
    tapTool("toufa");
    EXPECT_EQ(listKind(), HUAZHUANG_TOUFA);
}

TEST_F(MakeUp, TheHairbrushOpensItsListOverTheCustomerAndJewelsCannotBeDragged) {
    seat();
    pullOut(game(), "toufa");
    EXPECT_EQ(listKind(), HUAZHUANG_NONE);
    // Bringing the brush over the face opens the list; pulling it from the tray did not.
    game().moveTo(Game::centerOf(layer("face")));
    EXPECT_EQ(listKind(), HUAZHUANG_TOUFA);
    game().release();
    game().wait(0.5f);

    pullOut(game(), "erhuan");
    // A dragged thing would appear as drop_view in the effect layer, so its absence shows that the
    // jewel stayed in the tray.
    EXPECT_EQ(EffectLayer::getInstance().find("drop_view"), nullptr);
}

TEST_F(MakeUp, ATapOnAMedallionPicksItsToolAndLeavesTheDecorationsInPlace) {
    seat();
    // The parent of the tool is its tray page, which also holds the decorations.
    const Node& page = *turnToTool(game(), "toufa").parent();
    const auto places = [&] {
        std::vector<Vec2> all;
        for (const Node& decoration : page.children("noclick")) {
            all.push_back(decoration.position());
        }
        return all;
    };
    const std::vector<Vec2> before = places();
    std::vector<int> opened;
    for (const Node& decoration : page.children("noclick")) {
        // The other decorations are passed over. The cast is unchecked, so each child named
        // noclick has to be a Sprite.
        if (!static_cast<const Sprite&>(decoration).picture().ends_with("medallion.png")) continue;
        game().tap(decoration);
        opened.push_back(listKind());
    }
    // The order is that of the children: the first medallion stands for the hair, the second for
    // the brows.
    EXPECT_THAT(opened, testing::ElementsAre(HUAZHUANG_TOUFA, HUAZHUANG_MEIMAO));
    EXPECT_EQ(places(), before);
}

class MakeUpInWindow : public MakeUp, public testing::WithParamInterface<std::tuple<int, bool>> {};

// Three windows, each without and with a banner, make six cases.
INSTANTIATE_TEST_SUITE_P(, MakeUpInWindow, testing::Combine(testing::Range(0, 3), testing::Bool()));

TEST_P(MakeUpInWindow, TheOpenListCoversNeitherFaceNorTrayNorNextButton) {
    const auto [window, hasBanner] = GetParam();
    GameSetup setup = kWindows[window];
    // One twelfth of the window's height with the fraction cut off: a height of 1280 gives 106.
    setup.banner = hasBanner ? static_cast<int>(setup.window.height / 12) : 0;
    launch(setup).waitForScene(SCENE_HOME);
    seat();
    tapTool("meimao");

    const Rect panel = list().ui().child("bg").worldBox();
    EXPECT_FALSE(panel.intersects(layer("face").worldBox()));
    EXPECT_FALSE(panel.intersects(Game::get<HuaZhuangToolView>().ui().child("bg").worldBox()));
    // Here the quyu box is compared and not the panel's bg, so this check is about the list's area
    // alone.
    EXPECT_FALSE(
        list().ui().child("quyu").worldBox().intersects(ButtonLayer::getInstance().nextItem->worldBox()));
}

}  // namespace
}  // namespace boutique
