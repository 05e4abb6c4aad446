// The pickers, the pen, the scissors, the mannequin and the list.

#include "framework/painting/DrawManager.h"
#include "support/robot/Lists.h"
#include "support/robot/Moves.h"
#include "workshops/BenchPicker.h"
#include "workshops/WorkshopFixture.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSmallSuccess = "t_1tianmei/xiaochenggong.mp3";

// Runs its tests once for the fabric and once for the classical shirt. Both pickers have samples
// with the tags 2 and 3, and a choice is read from the record.
class PickerTest : public WorkshopFixture, public testing::WithParamInterface<GAME_STEP> {
protected:
    void SetUp() override { startAt(GetParam()); }

    static BenchPicker& picker() { return Game::get<BenchPicker>(); }
    static Node& sample(int tag) { return *picker().ui().child("tool").findByTag(tag); }
    static Node& cloth() { return workshop().onBench(workshop().cutting().cloth); }
    // The classical scene records its choice as a shirt, other scenes as a fabric, so the check
    // has to follow the current scene.
    static int chosen() {
        return Game::scene() == SCENE_GUDIAN ? record().getGuDianChenShan() : record().getBu();
    }
};

// What decides is the middle of the copy, not the finger: first the finger alone is on the cloth,
// then the copy's middle alone.
TEST_P(PickerTest, TheCopyFollowsTheFingerAndLandsByItsMiddle) {
    grab(game(), sample(3));
    // The finger is on the cloth, but the copy's middle is still above it.
    const Vec2 nearTop = cloth().worldBox().at({0.9f, 1}) - Vec2{0, 5};
    // Five units below the cloth's top edge, so the finger is inside while the copy reaches up
    // past it.
    game().moveTo(nearTop, 1);
    EXPECT_EQ(dragCopy()->position(), nearTop);
    letGo();
    game().wait(1);
    EXPECT_EQ(step(), GetParam());
    // The record still says 1 after sample 3 was dropped, so the drop has chosen nothing.
    EXPECT_EQ(chosen(), 1);
    EXPECT_TRUE(sample(3).isVisible());
    EXPECT_THAT(hintsAndCopies(), IsEmpty());

    // And here it is the other way round.
    grab(game(), sample(3));
    game().moveTo(cloth().worldBox().at({1, 0.5f}) + Vec2{10, 0}, 1);
    // The finger is still down here: the choice is made on reaching the cloth, not on letting go.
    EXPECT_EQ(chosen(), 3);
}

TEST_P(PickerTest, TakesNoTouchOnceItsChoiceIsMade) {
    grab(game(), sample(2));
    aim(game(), picker(), kCenter, cloth());
    game().release();
    // The copy has to be gone first, or the check after the next press could find the old one.
    game().waitUntil("the copy to go", [] { return !dragCopy(); });
    // Straight to the input, for the sample may be past the window's edge by now.
    stage().input().press(0, Game::centerOf(sample(3)));
    EXPECT_EQ(dragCopy(), nullptr);
    game().release();

    game().wait(0.3f);
    // Relies on the step after either picking step being the next value of GAME_STEP.
    EXPECT_EQ(step(), GetParam() + 1);
    EXPECT_EQ(Game::find<BenchPicker>(), nullptr);
    EXPECT_EQ(chosen(), 2);
}

// A further step needs samples tagged 2 and 3, and a record that chosen() can read.
INSTANTIATE_TEST_SUITE_P(FabricAndShirt, PickerTest,
                         testing::Values(STEP_TIANMEI_BU_SELECT, STEP_GUDIAN_YANGSHI_SELECT));

using BenchTest = WorkshopFixture;

// Taking a sample starts the reading of its cloth picture ahead of need. Putting it back drops
// that picture, and reaching the cloth uses it up.
TEST_F(BenchTest, AFabricsClothIsReadWhileTheSampleTravelsAndForgottenWhenItIsPutBack) {
    startAt(STEP_TIANMEI_BU_SELECT);
    BenchPicker& picker = Game::get<BenchPicker>();
    const auto sample = [&](int tag) -> Node& { return *picker.ui().child("tool").findByTag(tag); };
    const char* const kThird = "t_1tianmei/zhizuo/t_bu_3.png";
    const char* const kSecond = "t_1tianmei/zhizuo/t_bu_2.png";
    grab(game(), sample(3));
    EXPECT_TRUE(Texture::isPrefetched(kThird));
    // Let go where it was taken, far from a choice, so the picture read ahead has no use any more.
    letGo();
    EXPECT_FALSE(Texture::isPrefetched(kThird));

    grab(game(), sample(2));
    EXPECT_TRUE(Texture::isPrefetched(kSecond));
    const auto& cloth = dynamic_cast<const Sprite&>(workshop().onBench(workshop().cutting().cloth));
    aim(game(), picker, kCenter, cloth);
    // Compares texture handles, not pixels: the cloth must wear the very texture that a load of
    // this path gives.
    EXPECT_EQ(cloth.texture(), Texture::load(kSecond));
    EXPECT_FALSE(Texture::isPrefetched(kSecond));
    game().release();
}

// Lifting the pen halfway keeps the step and brings the hint back; the second trace then completes
// the lines.
TEST_F(BenchTest, TheLinesMayBeDrawnInSeveralStrokes) {
    startAt(STEP_GETE_BI_DRAW);
    traceLines(game(), workshop(), 1);
    letGo();
    game().wait(0.2f);
    EXPECT_EQ(step(), STEP_GETE_BI_DRAW);
    EXPECT_THAT(hintsAndCopies(), ElementsAre("move_head"));
    EXPECT_EQ(workshop().onBench("xian1").opacity(), 255);
    EXPECT_EQ(workshop().onBench("xian2").opacity(), 255);
    EXPECT_GT(audio().count("shua.mp3"), 0);

    traceLines(game(), workshop());
    EXPECT_EQ(step(), STEP_GETE_BI_DRAW);
    // With the lines complete the step still waits for the touch to end, and a cancelled touch
    // ends it as well as a lifted finger.
    game().cancel();
    EXPECT_EQ(step(), STEP_GETE_JIANDAO_DRAG);
    EXPECT_EQ(workshop().onBench("xian1").firstChild<Sprite>().picture(),
              "t_2gete/zhizuo/t_pijianxian_1.png");
    EXPECT_EQ(workshop().onBench("xian2").firstChild<Sprite>().picture(), "t_2gete/zhizuo/t_qunxian_1.png");
}

// Two distant finger positions must leave an unbroken line, so the stretch between them has to be
// painted too.
TEST_F(BenchTest, AQuickStrokeLeavesNoGapInTheSecondLine) {
    startAt(STEP_GETE_BI_DRAW);
    const Rect skirt = workshop().onBench("xian2").worldBox();
    grab(game(), workshop().onBench("bi"));
    // From the tip, at the copy's lower left corner, to the finger at its middle: a copy of 100 by
    // 60 would give (50, 30). Added to a target, it puts the tip there rather than the finger.
    const Vec2 tipToFinger = dragCopy()->box().size.center();
    // The stroke runs from a fifth of the skirt's width left of it to a fifth right of it, so it
    // crosses both edges.
    game().moveTo(skirt.at({-0.2f, 0.5f}) + tipToFinger, 1);
    game().moveTo(skirt.at({1.2f, 0.5f}) + tipToFinger, 1);

    // The picture that the pen paints on is kept under the name of the guide picture; where the
    // pen has passed, it must equal the finished chalk picture.
    const Image& painted = DrawManager::getInstance().getInitImageIcon("t_2gete/zhizuo/t_qunxian_0.png");
    const Image chalk = Image::load("t_2gete/zhizuo/t_qunxian_1.png");
    const int row = chalk.height() / 2;
    for (int column = 0; column < chalk.width(); ++column) {
        ASSERT_EQ(painted.at(column, row), chalk.at(column, row)) << column;
    }
}

// Checked both ways round: scissors during the pen's step, then the pen during the scissors' step.
TEST_F(BenchTest, OnlyTheToolOfTheStepCanBeTaken) {
    startAt(STEP_TIANMEI_BI_DRAW);
    grab(game(), workshop().onBench("jiandao"));
    EXPECT_EQ(dragCopy(), nullptr);
    letGo();
    playTo(STEP_TIANMEI_JIANDAO_DRAG);
    grab(game(), workshop().onBench("bi"));
    EXPECT_EQ(dragCopy(), nullptr);
}

// The tip lies above the finger. A finger near the cape's top edge therefore cuts nothing, while
// one ten units below its bottom edge does.
TEST_F(BenchTest, TheScissorsCutByTheirTip) {
    startAt(STEP_GETE_JIANDAO_DRAG);
    const Rect cape = workshop().onBench("xian1").worldBox();
    grab(game(), workshop().onBench("jiandao"));
    game().moveTo(cape.at({0.5f, 0.95f}), 1);
    EXPECT_EQ(step(), STEP_GETE_JIANDAO_DRAG);
    game().moveTo(cape.at({0.5f, 0}) - Vec2{0, 10}, 1);
    EXPECT_EQ(step(), STEP_GETE_JIANDAO_ANIMATE);
}

// Keeps the finger moving over the cloth long after the cut, in one scene that returns to drawing
// and one that goes on to a view. The last value of a case is the expected cutCount.
TEST_F(BenchTest, ScissorsThatAreNeverLetGoCutOnce) {
    for (const auto& [scissorsStep, restsAt, cuts] :
         {std::tuple{STEP_TIANMEI_JIANDAO_DRAG, STEP_TIANMEI_BI_DRAW, 1},
          std::tuple{STEP_GUDIAN_CHENSHAN_JIANDAO_DRAG, STEP_GUDIAN_CHENSHAN_VIEW, 0}}) {
        startAt(scissorsStep);
        // Both cases run in one test, so sounds from the first would spoil the count of the
        // second.
        audio().played.clear();
        bringScissors(game(), workshop());
        wiggle(Game::centerOf(workshop().onBench("bu")), 400);
        letGo();
        EXPECT_EQ(step(), restsAt);
        EXPECT_EQ(workshop().cutCount, cuts);
        EXPECT_EQ(audio().count("jiandao.mp3"), 1);
        // The cutting sound must not be left looping once the scissors rest.
        EXPECT_THAT(audio().loops, testing::Not(testing::Contains(testing::Pair(testing::_, "jiandao.mp3"))));
        EXPECT_TRUE(workshop().onBench("jiandao").isVisible());
        EXPECT_EQ(workshop().onBench("jiandao").opacity(), 255);
    }
}

// A drop in the window's corner changes nothing. Reaching the mannequin puts on the back piece,
// even though the cloth is carried to the front one.
TEST_F(BenchTest, TheCutClothLandsOnceAndTheBackPieceComesFirst) {
    startAt(STEP_TIANMEI_BU_HOU);
    const Node& cloth = workshop().onMannequin("bu");
    const Vec2 home = cloth.position();
    game().drag(Game::centerOf(cloth), windowSize().at({0.95f, 0.05f}));
    game().wait(0.4f);
    EXPECT_EQ(step(), STEP_TIANMEI_BU_HOU);

    const Node& front = workshop().onMannequin("jianhao_qian");
    carry(game(), cloth, front);
    // More movement over the same spot must not set off a second landing, so the sound is counted
    // after it.
    wiggle(Game::centerOf(front), 10);
    EXPECT_EQ(audio().count("huanzhuang.mp3"), 1);
    EXPECT_EQ(workshop().onMannequin("jianhao_hou").opacity(), 255);
    // An opacity of 1 out of 255 is the front piece still waiting for its turn.
    EXPECT_EQ(front.opacity(), 1);
    // Where the finger is lifted no longer matters.
    game().moveTo({});
    letGo();
    EXPECT_EQ(step(), STEP_TIANMEI_BU_QIAN);
    game().wait(0.5f);
    EXPECT_EQ(cloth.position(), home);
}

// Follows textures through weak pointers, which tell when the last owner lets go without keeping
// the texture alive themselves.
TEST_F(BenchTest, EachPictureOfTheBenchAndTheMannequinGoesOnceItIsNotSeenAgain) {
    startAt(STEP_GETE_BU_SELECT);
    for (const char* part : {"bu", "jianhao_qian", "jianhao_hou", "yifu"}) {
        EXPECT_EQ(workshop().onMannequin(part).texture(), nullptr) << "the file's " << part;
    }
    const std::weak_ptr<Texture> filesCloth =
        dynamic_cast<const Sprite&>(workshop().onBench(workshop().cutting().cloth)).texture();
    // Without this check an empty pointer would count as expired below, and the test would pass
    // for nothing.
    ASSERT_FALSE(filesCloth.expired());
    playTo(STEP_GETE_BI_DRAW);
    EXPECT_TRUE(filesCloth.expired());

    playTo(STEP_GETE_RENTAI_SHOW);
    const std::vector<std::weak_ptr<Texture>> benchPictures =
        Game::texturesUnder({&workshop().ui().child("zhizuo"), &workshop().backdrop().child("bj2")});
    ASSERT_THAT(benchPictures, testing::Not(IsEmpty()));
    // True while the picture in DrawManager differs from its file, that is, while it carries
    // chalk.
    const auto isDrawnOn = [](const CuttingLine& line) {
        return !std::ranges::equal(DrawManager::getInstance().getInitImageIcon(line.guidePicture).pixels(),
                                   Image::load(line.guidePicture).pixels());
    };
    ASSERT_THAT(workshop().cutting().lines, testing::Each(testing::Truly(isDrawnOn)));

    playTo(STEP_GETE_BU_HOU);
    EXPECT_EQ(std::ranges::count_if(benchPictures, [](const auto& texture) { return !texture.expired(); }),
              0);
    // The painted pictures must equal their files again, so the next drawing starts without old
    // chalk.
    EXPECT_THAT(workshop().cutting().lines, testing::Each(testing::Not(testing::Truly(isDrawnOn))));

    const std::weak_ptr<Texture> pieces = workshop().onMannequin("jianhao_qian").texture();
    ASSERT_FALSE(pieces.expired());
    playTo(STEP_GETE_YIFU_CLICK);
    EXPECT_TRUE(pieces.expired());
    EXPECT_EQ(workshop().onMannequin("yifu").opacity(), 255);
}

// The shirt's pictures must go at the change to the skirt within the same scene, not just when the
// scene ends.
TEST_F(BenchTest, TheClassicalShirtsClothLineAndPieceGoOnceTheSkirtBegins) {
    startAt(STEP_GUDIAN_CHENSHAN_JIANHAO_MOVE);
    const std::string line = "t_3gudian/zhizuo/t_chenyi_0.png";
    // Makes sure that the line was drawn on, or the equality at the end would prove nothing.
    ASSERT_FALSE(std::ranges::equal(DrawManager::getInstance().getInitImageIcon(line).pixels(),
                                    Image::load(line).pixels()));
    playTo(STEP_GUDIAN_BU_SELECT);
    for (const char* name : {"bu_chenshan", "jianhao_chenshan"}) {
        EXPECT_EQ(dynamic_cast<const Sprite&>(workshop().onBench(name)).texture(), nullptr) << name;
    }
    EXPECT_EQ(workshop().onBench("xian_chenshan").firstChild<Sprite>().texture(), nullptr);
    EXPECT_TRUE(std::ranges::equal(DrawManager::getInstance().getInitImageIcon(line).pixels(),
                                   Image::load(line).pixels()));
}

// Where the touch begins decides: a tap near the window's bottom edge leaves the hint, while a
// press on the garment counts though it ends in the corner.
TEST_F(BenchTest, ATapOnTheGarmentCountsWhereverItEnds) {
    startAt(STEP_GETE_YIFU_CLICK);
    game().tap(windowSize().at({0.5f, 0.02f}));
    EXPECT_THAT(hintsAndCopies(), ElementsAre("click_head"));
    game().drag(Game::centerOf(workshop().onMannequin("yifu")), {});
    EXPECT_EQ(step(), STEP_GETE_ZHEZHOU_VIEW);
    EXPECT_THAT(hintsAndCopies(), IsEmpty());
}

// Starts with the list of the first variant step open, nothing picked and the confirm button still
// hidden.
class VariantListTest : public WorkshopFixture {
protected:
    void SetUp() override { startAt(STEP_GETE_ZHEZHOU_LIST); }

    static CaoZuoListView& list() { return Game::get<CaoZuoListView>(); }
    static Node& confirmButton() { return list().ui().child("sure"); }
};

TEST_F(VariantListTest, TheFirstTapRevealsTheButtonAndThatGoesOnOnce) {
    const Vec2 button = Game::centerOf(confirmButton());
    // Taps the place where the button will appear; until something is picked, this must not move
    // the step on.
    game().tap(button);
    EXPECT_EQ(step(), STEP_GETE_ZHEZHOU_LIST);

    audio().played.clear();
    // The second pick replaces the first in the record, but the success sound belongs to the first
    // alone, so it is counted once after both.
    pickFromList(game(), list(), 3);
    pickFromList(game(), list(), 5);
    EXPECT_EQ(record().getGeTeZheZhou(), 5);
    EXPECT_EQ(audio().count(kSmallSuccess), 1);

    // The second tap meets a list that is already closing and must not skip a step.
    game().tap(button);
    game().tap(button);
    EXPECT_EQ(step(), STEP_GETE_HUDIEJIE_VIEW);
    game().wait(0.7f);
    EXPECT_FALSE(list().isVisible());
    playTo(STEP_GETE_HUDIEJIE_LIST);
    // The next list hides the button again, so the pick from the previous list cannot confirm this
    // one.
    EXPECT_FALSE(confirmButton().isVisible());
}

// Picking a locked variant asks for the video and leaves the record at 1; after the video the same
// pick puts the variant on.
TEST_F(VariantListTest, ALockedVariantIsWornOnlyAfterItsVideo) {
    pickFromList(game(), list(), 2);
    EXPECT_EQ(host().count("showRewardVideo"), 1);
    EXPECT_EQ(record().getGeTeZheZhou(), 1);
    ASSERT_TRUE(watchVideo(robot()));
    pickFromList(game(), list(), 2);
    EXPECT_EQ(workshop().onMannequin("zhezhou").picture(), "t_2gete/retai/t_zhezhou_2.png");
}

// The list follows the kind it was given, not the step: a pick here changes the cape's record and
// leaves the pleats, which the step is about, at picture 1.
TEST_F(VariantListTest, ListsThatNoStepAsksFor) {
    workshop().addList(CAOZUO_GETE_DOUPENG);
    game().wait(0.7f);
    pickFromList(game(), list(), 3);
    EXPECT_EQ(record().getGeTeDouPeng(), 3);
    EXPECT_EQ(workshop().onMannequin("zhezhou").picture(), "t_2gete/retai/t_zhezhou_1.png");

    list().setListVisible(false);
    // The same kind as before, so this call must leave the hidden list hidden.
    workshop().addList(CAOZUO_GETE_DOUPENG);
    game().wait(0.7f);
    EXPECT_FALSE(list().isVisible()) << "the current list is not opened again";

    workshop().addList(CAOZUO_GETE_QUNBAI);
    // Follows before the list has had time to come in, and must leave no list open.
    workshop().addList(CAOZUO_NONE);
    game().wait(0.7f);
    EXPECT_FALSE(list().isVisible());
}

}  // namespace
}  // namespace boutique
