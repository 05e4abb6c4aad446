/*
 * Has a robot play customers' visits and checks what comes of them: the score, the face carried
 * from scene to scene, and the drawn pixels. Expected colours are worked out from the picture
 * files and compared with a snapshot of the window, within a tolerance because scaling blends
 * neighbouring pixels. Positions are passed on as fractions of a picture's size, which lets one
 * point be found again where the same face is drawn at another scale. The robot's plan has to be
 * set before it plays on, as it steers the choices made on the way.
 */
#include "promotion/SDKManager.h"
#include "scenes/checkout/JieZhangView.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "scenes/scoring/PingFenEndView.h"
#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

// Runs from 0 for equal colours to 765 between black and white. Alpha is left out.
int distance(Color one, Color other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

/// At fractions of the picture's size, from its bottom-left corner.
Color colourAt(const Image& picture, Vec2 fraction) {
    // Image rows count from the top, hence the turned y. x has to stay below 1 and y above 0, or
    // the index would lie one past the last column or row.
    return picture.at(static_cast<int>(fraction.x * picture.width()),
                      static_cast<int>((1 - fraction.y) * picture.height()));
}

// Lays `over` on an opaque `under`. With alpha 128, 200 over 100 gives (200 * 128 + 100 * 127) /
// 255 = 150. The sums are made in int because they go far beyond a byte.
Color blend(Color over, Color under) {
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * over.a + bottom * (255 - over.a)) / 255);
    };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

/// Everything from the title on is played by touches.
class VisitTest : public GameTest {
protected:
    // The wait lets the stars finish appearing before they are counted. The visit is left open at
    // the score, so the caller has to finish it before asking again.
    int starsEarned() {
        robot().playUntil([] { return Game::find<PingFenEndView>() != nullptr; });
        game().wait(3);
        const NodeList stars = Game::get<PingFenEndView>().ui().child("xing").children();
        return static_cast<int>(
            std::ranges::count_if(stars, [](const Node& star) { return star.isShown(); }));
    }
};

TEST_F(VisitTest, MeetingTheWishScoresAHundredAndFiveStarsInEveryStyle) {
    std::set<int> wishes;
    // Customers may repeat a style, and the set ignores repeats, so this can take more than three
    // visits.
    while (wishes.size() < 3) {
        EXPECT_EQ(starsEarned(), 5);
        EXPECT_EQ(DataManager::getInstance().getFen(), 100);
        // Read before the visit is finished, while the wish is still this customer's.
        wishes.insert(DataManager::getInstance().getGuKeFengGe());
        robot().finishVisit();
    }
}

TEST_F(VisitTest, MeetingNothingOfItScoresNothingAndOneStar) {
    robot().plan.pleasesCustomer = false;
    EXPECT_EQ(starsEarned(), 1);
    EXPECT_EQ(DataManager::getInstance().getFen(), 0);
    robot().finishVisit();
}

TEST_F(VisitTest, SheWearsHerLipstickAtTheTillAndTheNextCustomerDoesNot) {
    // A point of the lower lip, in fractions of the lips' picture, and then of the face.
    constexpr Vec2 kLip{0.42f, 0.42f};
    robot().playTo(SCENE_HUAZHUANG);
    const Node& closeUp = Game::get<HuaZhuangView>().ui().child("ren/face");
    // The lips' box lies in the face's coordinates, so this is a point on the face. Dividing it by
    // the face's size below makes it a fraction that also fits the face at the till.
    const Vec2 lip = closeUp.child("kouhong").box().at(kLip);
    const Vec2 onFace{lip.x / closeUp.size().width, lip.y / closeUp.size().height};

    const DataManager& data = DataManager::getInstance();
    // What the lip should look like, without the game drawing it: the lips' picture laid over the
    // head's at the same spot. The customer is looked up at each call, so after the first visit it
    // uses the next one's head.
    const auto lipsOfColour = [&](int colour) {
        return blend(colourAt(Image::load(numberedPicture("t_huazhuang/ren/kh_", colour)), kLip),
                     colourAt(Image::load(numberedPicture("t_huazhuang/ren/tou_", data.getGuKe())), onFace));
    };
    const auto lipsAtTheTill = [&] {
        robot().playTo(STEP_JIEZHANG_DUIHUA_1);
        const Vec2 point = Game::get<JieZhangView>().ui().child("ren/face").worldBox().at(onFace);
        return colourAt(Game::snapshot(), {point.x / windowSize().width, point.y / windowSize().height});
    };
    constexpr int kNatural = 1;

    const Color painted = lipsAtTheTill();
    const Color lipstick = lipsOfColour(data.getHuaZhuangKouHong());
    // Twice the tolerance used below. A colour within 30 of the lipstick is then more than 30 from
    // the natural lips, so neither check can pass for the other.
    ASSERT_GT(distance(lipstick, lipsOfColour(kNatural)), 60);
    EXPECT_LT(distance(painted, lipstick), 30);

    robot().playTo(SCENE_HUAZHUANG);
    // Leaves the make-up scene without painting anything.
    robot().tapNext();
    const Color unpainted = lipsAtTheTill();
    EXPECT_LT(distance(unpainted, lipsOfColour(kNatural)), 30);
}

/// A shape's weight, the middle of it, and the mean colour of its soft edge.
struct Silhouette {
    // Draws the node alone into a film as large as the window and weighs each pixel by its alpha,
    // so a half covered pixel counts as half. The node has to draw something, soft edge included,
    // since the sums are divided by the area and by the number of edge pixels.
    explicit Silhouette(Node& node) {
        const auto film = create<RenderTexture>(windowSize());
        film->capture(node);
        const Image image = film->image();
        double x = 0, y = 0, red = 0, edgePixels = 0;
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                const Color pixel = image.at(column, row);
                const double weight = pixel.a / 255.0;
                area += weight;
                x += weight * column;
                y += weight * row;
                // Only pixels covered between a quarter and three quarters belong to the edge. The
                // others have already been counted in the area and the middle.
                if (weight < 0.25 || weight > 0.75) continue;
                red += pixel.r;
                ++edgePixels;
            }
        }
        middle = {static_cast<float>(x / area), static_cast<float>(y / area)};
        edgeRed = red / edgePixels;
    }

    double area = 0;
    Vec2 middle;
    double edgeRed = 0;
};

TEST_F(VisitTest, EveryFrameShowsWhatDrawingTheWholeWindowWould) {
    int frames = 0;
    int compared = 0;
    game().onFrame = [&] {
        // The other frames are drawn too, only where they changed, and so carry any fault on.
        if (++frames % 10 != 0) return Window::current()->drawStage();
        // Has to be taken before the repaint, or both pictures would be drawn whole and agree
        // whatever the partial drawing did.
        const Image partly = Game::snapshot();
        Window::current()->repaint();
        const Image whole = Game::snapshot();
        // A failed ASSERT leaves only this lambda. The test plays on, but the frame is not counted
        // as compared.
        ASSERT_TRUE(std::ranges::equal(partly.pixels(), whole.pixels())) << "frame " << frames;
        ++compared;
    };
    robot().plan.style = FENGGE_TIANMEI;
    robot().playTo(STEP_TIANMEI_JIANDAO_DRAG);
    // Makes sure that the comparison really ran, over more than a thousand frames.
    EXPECT_GT(compared, 100);
}

// The parameters are an index into kWindows and the banner's height.
class SavedFaceTest : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SavedFaceTest, LiesExactlyOnTheFullLengthHead) {
    GameSetup setup = kWindows[std::get<0>(GetParam())];
    setup.banner = std::get<1>(GetParam());
    launch(setup);
    SDKManager::getInstance().showBanner();
    jumpTo(SCENE_HUAZHUANG);
    // Makes sure that the banner does lift the scene, or the cases with and without one would test
    // the same thing.
    ASSERT_EQ(MainLayer::getInstance().position().y > 0, setup.banner > 0);

    robot().tapNext();
    for (const CURRENTSCENE scene : {SCENE_ZHUANGBAN, SCENE_PINGFEN, SCENE_JIEZHANG}) {
        scene == SCENE_JIEZHANG ? robot().playTo(STEP_JIEZHANG_DUIHUA_1) : robot().playTo(scene);
        Node& head = Game::get<SaveFaceView>().ui().child("ren/face");
        // The head is measured with the saved face on it, then with the face hidden. The face is
        // shown again afterwards because the visit goes on with the same node.
        const Silhouette painted(head.firstChild());
        head.firstChild().setVisible(false);
        const Silhouette bare(head);
        head.firstChild().setVisible(true);

        // A shifted face moves the middle, one of another size changes the area, and one that
        // blends badly at its rim tints the edge.
        EXPECT_LT((painted.middle - bare.middle).length(), 0.25f * smallScale()) << "scene " << scene;
        EXPECT_NEAR(painted.area / bare.area, 1, 0.005) << "scene " << scene;
        EXPECT_NEAR(painted.edgeRed, bare.edgeRed, 12) << "scene " << scene;
    }
}

// Three windows with and without a banner make six cases.
INSTANTIATE_TEST_SUITE_P(WindowsAndBanners, SavedFaceTest,
                         testing::Combine(testing::Range(0, 3), testing::Values(0, 150)));

}  // namespace
}  // namespace boutique
