/*
 * Checks which view or node gets a touch, and how popups open and close. Popup wraps a view class
 * so that it claims touches and counts those that end, which lets one set of tests run over
 * SUIADView, SUIView and BaseView. Views go to different layers on purpose: the order of touches
 * has to follow the kind of popup and its age, not the drawing order.
 */
#include "framework/FrameworkTest.h"
#include "framework/views/SUIView.h"

namespace boutique {

using namespace engine;

namespace {

using BaseViewTest = FrameworkTest;

/// Claims every touch.
template <class Base>
class Popup : public Base {
public:
    int taps = 0;

private:
    void onRun() override {
        this->addGrayLayer();
        // The panel's scale of 2 is the size that the opening animation has to reach, rather than
        // 1.
        this->setUINode(&addSquare(*this, "panel", {340, 600}));
        this->ui().setScale(2);
    }
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { ++taps; }
};

TEST_F(BaseViewTest, OnlyWhatIsShownCanBeHit) {
    Node& group = show<Node>();
    Node& node = addSquare(group, "node", {200, 200});
    const auto hits = [&] {
        // The square covers x 150 to 250, its edge included. The rectangle test widens it by 40 in
        // all, 20 a side, which gives 270. The circle takes 60 as its diameter, so a distance of
        // 29 hits and 30 does not.
        return BaseView::getIsClickNode(node, {250, 200}) +
               BaseView::getIsClickNodeRect(node, {270, 200}, 40) +
               BaseView::getIsClickNodeCircle(node, {229, 200}, 60);
    };
    node.setOpacity(1);
    EXPECT_EQ(hits(), 3);
    EXPECT_FALSE(BaseView::getIsClickNode(node, {251, 200}) ||
                 BaseView::getIsClickNodeRect(node, {271, 200}, 40) ||
                 BaseView::getIsClickNodeCircle(node, {230, 200}, 60));

    node.setOpacity(0);
    EXPECT_EQ(hits(), 0);
    node.setOpacity(255);
    // From here the node itself is left as it was, and hiding or flattening its parent must be
    // enough.
    group.setVisible(false);
    EXPECT_EQ(hits(), 0);
    group.setVisible(true);
    group.setScale(0);
    EXPECT_EQ(hits(), 0);
}

TEST_F(BaseViewTest, PromotionPopupsComeFirstAndLaterPopupsBeforeEarlierOnesWhereverTheyAreDrawn) {
    auto& promotion = show<Popup<SUIADView>>();
    auto& earlier = UiLayer::getInstance().emplace<Popup<SUIView>>();
    auto& later = show<Popup<SUIView>>();
    auto& plain = UiLayer::getInstance().emplace<Popup<BaseView>>();

    for (const auto& [view, taps] : {std::pair<Node*, int*>{&promotion, &promotion.taps},
                                     {&later, &later.taps},
                                     {&earlier, &earlier.taps},
                                     {&plain, &plain.taps}}) {
        game().tap({340, 600});
        // A count of 1 also shows that the taps before it, meant for views since removed, did not
        // get through to this one.
        EXPECT_EQ(*taps, 1);
        view->removeFromParent();
    }
}

TEST_F(BaseViewTest, APopupThatFollowsAFingerSwallowsTheOtherFingersUnseen) {
    const auto& scene = show<Backdrop>();
    auto& ordinary = UiLayer::getInstance().emplace<Popup<SUIView>>();
    auto& promotion = UiLayer::getInstance().emplace<Popup<SUIADView>>();
    for (const auto& [view, taps] :
         {std::pair<Node*, int*>{&promotion, &promotion.taps}, {&ordinary, &ordinary.taps}}) {
        for (const TouchId finger : {1, 2, 3}) {
            game().press({340, 600}, finger);
        }
        // The followed finger, 1, is neither first nor last to be lifted. Fingers 2 and 3 must not
        // count as taps, nor reach the scene below.
        for (const TouchId finger : {2, 1, 3}) {
            game().release(finger);
        }
        EXPECT_EQ(*taps, 1);
        view->removeFromParent();
    }
    EXPECT_EQ(scene.taps, 0);
    game().tap({340, 600});
    EXPECT_EQ(scene.taps, 1);
}

TEST_F(BaseViewTest, APopupGrowsToItsOwnScaleAndIsDeafWhileItCloses) {
    BaseView& scene = show<BaseView>();
    const auto popup = create<Popup<BaseView>>();
    scene.addSUINode(popup, 0);
    EXPECT_EQ(popup->ui().scale().x, 0);
    game().wait(0.5f);
    EXPECT_EQ(popup->ui().scale().x, 2);

    int closings = 0;
    // Adds 1 only if the popup is still on the stage when the callback runs. The pointer held by
    // the test keeps the popup alive for the checks after its removal.
    scene.removeSUINode(*popup, [&] { closings += popup->isOnStage(); });
    game().tap({340, 600});
    game().wait(0.5f);
    EXPECT_EQ(popup->taps, 0);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(popup->isOnStage());
}

}  // namespace
}  // namespace boutique
