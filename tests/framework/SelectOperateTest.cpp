/*
 * Puts a frame around an item through the manager singleton, drives it with simulated drags, taps
 * and scene jumps, and checks the item and the manager's two frame pointers afterwards. The
 * fixture stands on the home scene with one centred item on the UI layer, and the tests add the
 * frame themselves.
 */
#include "framework/selection/SelectOperateManager.h"
#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

constexpr Vec2 kHome{340, 600};

class SelectOperate : public GameTest {
protected:
    SelectOperate() {
        jumpTo(SCENE_HOME);
        item_->setSize({60, 90});
        item_->setAnchor(kCenter);
        UiLayer::getInstance().add(item_).setPosition(kHome);
    }

    void addMovingFrame() { frames_.addSelectOperate(*item_, {100, 200}, {600, 1000}); }
    [[nodiscard]] bool knowsAFrame() const {
        return frames_.selectOperateView || frames_.selectOperateNoMoveView;
    }

    SelectOperateManager& frames_ = SelectOperateManager::getInstance();
    // The fixture keeps its own reference, so a test can still look at the item after it has been
    // thrown off the stage.
    NodePtr item_ = create<Node>();
};

TEST_F(SelectOperate, ADragBesideTheItemScalesAndTurnsIt) {
    // From and to are offsets from the item's centre. The scales fit the ratio of the horizontal
    // offsets: 100 to 150 gives 1.5, while 100 to 300 is held at 2 and 200 to 40 at 0.5. The last
    // row starts with a horizontal offset of 0, which gives no ratio, so the size must stay at 1.
    const struct {
        const char* what;
        Vec2 from, to;
        float scale, rotation;
    } drags[] = {
        {"outwards", {100, 100}, {150, 150}, 1.5f, 0},
        {"too far out", {100, 100}, {300, 300}, 2, 0},
        {"too far in", {200, 200}, {40, 40}, 0.5f, 0},
        {"a quarter turn clockwise", {-100, 100}, {100, 100}, 1, 90},
        {"from level with it", {-200, 0}, {-150, 0}, 0.75f, 0},
        {"from straight above it, sideways", {0, 100}, {100, 100}, 1, 45},
    };
    addMovingFrame();
    for (const auto& [what, from, to, scale, rotation] : drags) {
        // The rows share one item and one frame, so without this a row would start from what the
        // last one left.
        item_->setScale(1);
        item_->setRotation(0);
        game().drag(kHome + from, kHome + to);
        EXPECT_NEAR(item_->scale().x, scale, 0.001f) << what;
        EXPECT_NEAR(item_->rotation(), rotation, 0.01f) << what;
        EXPECT_EQ(item_->position(), kHome) << what;
    }
}

TEST_F(SelectOperate, TheFixedFrameLeavesAnItemThatIsDraggedByItsVeryCentreAsItIs) {
    frames_.addSelectOperateNoMove(*item_);
    game().drag(kHome, kHome + Vec2{100, 0});
    EXPECT_EQ(item_->position(), kHome);
    EXPECT_EQ(item_->scale().x, 1);
}

TEST_F(SelectOperate, ADragOnTheItemMovesItAndOutOfTheBoxThrowsItAway) {
    addMovingFrame();
    // An x of 200 counts as inside the box, but the next drag's 100, equal to the box's first x,
    // is already out.
    game().drag(kHome, {200, 300});
    EXPECT_EQ(item_->position(), (Vec2{200, 300}));
    EXPECT_TRUE(knowsAFrame());

    game().drag({200, 300}, {100, 300});
    EXPECT_FALSE(item_->parent());
    EXPECT_FALSE(knowsAFrame());
}

TEST_F(SelectOperate, AFrameFitsItsItemAndGivesWayToAnotherATapOrANewScene) {
    frames_.addSelectOperateNoMove(*item_);
    addMovingFrame();
    ASSERT_EQ(item_->children().size(), 1u);
    const Rect frame = item_->firstChild<SelectOperateView>().worldBox();
    EXPECT_FLOAT_EQ(frame.size.width, 100);
    EXPECT_EQ(frame.center(), kHome);
    EXPECT_FALSE(frames_.selectOperateNoMoveView);

    // Moving 30 each way still counts as a tap, and a tap away from the item takes the frame down.
    game().drag({500, 900}, {530, 870});
    EXPECT_TRUE(item_->children().empty());
    EXPECT_FALSE(knowsAFrame());

    addMovingFrame();
    jumpTo(SCENE_DATING);
    EXPECT_TRUE(item_->children().empty());
    EXPECT_FALSE(knowsAFrame());
}

TEST_F(SelectOperate, AFrameIsForgottenWithAnItemThatNeverCameOnStage) {
    NodePtr stray = create<Node>();
    frames_.addSelectOperateNoMove(*stray);
    EXPECT_TRUE(knowsAFrame());
    // This was the last reference of the test. The frame must not keep the item alive, and the
    // manager must drop its pointer when the item goes.
    stray.reset();
    EXPECT_FALSE(knowsAFrame());
    frames_.removeSelectOperate();
}

}  // namespace
}  // namespace boutique
