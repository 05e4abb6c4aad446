/*
 * Puts tool trays through taps, drags, swipes and scene changes, then checks the order of the
 * recorded events and what is left on the effect layer. The tray is a template over the plain or
 * the paged view: it builds the same squares for both and turns their callbacks into strings. Most
 * drag tests begin with startDrag, which leaves the finger down, and then choose how the drag
 * ends: by release, by a scene change or by removing the view.
 */
#include "engine/scene/MotionStreak.h"
#include "framework/FrameworkTest.h"
#include "framework/effects/HeadManager.h"
#include "framework/views/MoveToolView.h"
#include "shell/ButtonLayer.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kComb{200, 100};
constexpr Vec2 kMirror{260, 100};

/// Three pages. The comb can be dragged; the mirror, which lies partly over it, can only be tapped.
template <class Base>
class Tray : public Base {
public:
    std::vector<std::string> events;
    // Looks on the first page only, which is where onRun puts the tools.
    Node& tool(const std::string& name) { return this->ui().child("tool/tool1/" + name); }

private:
    void onRun() override {
        // The node has to be set first, because the lines below build the tree through ui().
        this->setUINode(&this->template emplace<Node>());
        addSquare(this->ui(), "bg", {340, 100}).setSize({680, 200});
        Node& strip = this->ui().template emplace<Node>();
        strip.setName("tool");
        for (int page = 1; page <= 3; ++page) {
            Node& group = strip.emplace<Node>();
            group.setName("tool" + std::to_string(page));
            // The pages stand side by side at 0, 680 and 1360, so the strip has to move to -1360
            // to show the third.
            group.setX(680.f * (page - 1));
        }
        Node& first = strip.child("tool1");
        // Shares the comb's place and has to vanish and come back together with it.
        addSquare(first, "yingzi", kComb, 1);
        addSquare(addSquare(first, "comb", kComb, 1), "handle", {10, 10});
        addSquare(first, "mirror", kMirror, 2);
        // Covers the same spot as the mirror, yet a tap there must still be reported as the
        // mirror's.
        addSquare(first, "noclick", kMirror, 3);
        for (const char* box : {"pins_kai", "pins_guan", "beads_kai", "beads_guan"}) {
            addSquare(first, box, {600, 500}, 4);
        }
    }

    // Returning false leaves the touch to become a click, which is how the mirror gets its tap.
    // For the comb the drop node is set before the drag begins; the 10 and 1.2 come back as the
    // rotation and scale of the copy.
    bool onToolDropBegan(const Touch& touch) override {
        if (!this->isClickNode("comb")) return false;
        this->setDropNode(this->getClickNode());
        this->onDropBegin(touch, "", false, 10, 1.2f, true);
        return true;
    }
    void onToolDropMoved(const Touch& touch) override { this->onDropMove(touch); }
    void onToolDropEnded(const Touch& touch) override {
        events.push_back("drop");
        this->onDropEnd(touch);
    }
    void onToolClick(const Touch&) override { events.push_back("tap " + this->getClickNode()->name()); }
};

class PagedTray : public Tray<MoveToolView> {
    // The current page has already changed when this runs: the first turn records "page 2". The
    // initPage(false) of the paged test records nothing.
    void decodePage() override { events.push_back("page " + std::to_string(getCurrentPage())); }
};

class ToolViewTest : public FrameworkTest {
protected:
    // The wait gives the copy time to reach the finger and the button bar time to slide away.
    void startDrag() {
        game().press(kComb);
        game().moveTo({400, 700});
        game().wait(0.5f);
    }

    // During a drag the bar is pushed out over the left edge, so the left side of its button is
    // then no longer above 0.
    static bool isBarInPlace() { return ButtonLayer::getInstance().setOnItem->worldBox().left() > 0; }
};

TEST_F(ToolViewTest, TheTopmostToolIsTappedUnlessTheFingerDriftsAway) {
    auto& tray = show<Tray<ToolView>>();
    // The slack for a tap is taken per axis. Going 50.9 across and 50 up, about 71 in all, still
    // taps, but 51 straight across does not, so one event is expected from the two drags.
    game().drag({240, 100}, {290.9f, 150});
    game().drag({240, 100}, {291, 100});
    EXPECT_THAT(tray.events, ElementsAre("tap mirror"));
}

TEST_F(ToolViewTest, ADragMovesACopyWhileEverythingElseMakesWay) {
    auto& tray = show<Tray<ToolView>>();
    HeadManager::getInstance().addMoveHead(kComb, {400, 700});
    startDrag();
    const Node& copy = *onEffectLayer("drop_view");
    EXPECT_THAT(copy.position(), IsAt(400, 700));
    EXPECT_EQ(copy.scale().x, 1.2f);
    EXPECT_EQ(copy.rotation(), 10);
    // The handle is a child of the comb, so this shows that the copy takes in the children as
    // well.
    EXPECT_TRUE(copy.find("handle"));
    EXPECT_TRUE(Game::find<MotionStreak>());
    EXPECT_FALSE(tray.tool("comb").isVisible() || tray.tool("yingzi").isVisible());
    EXPECT_FALSE(onEffectLayer("move_head")->isVisible() || isBarInPlace());

    game().release();
    game().tap(kMirror);  // while the copy flies back
    game().wait(0.3f);
    // The tap on the mirror came while the copy was still in flight, so it must leave no event.
    EXPECT_THAT(tray.events, ElementsAre("drop"));
    EXPECT_FALSE(onEffectLayer("drop_view") || Game::find<MotionStreak>() || tray.getDropNode());
    EXPECT_TRUE(tray.tool("comb").isVisible() && tray.tool("yingzi").isVisible());
    EXPECT_TRUE(onEffectLayer("move_head")->isVisible() && isBarInPlace());
}

TEST_F(ToolViewTest, DuringADragASecondAndAThirdFingerTouchNothing) {
    const auto& scene = show<Backdrop>();
    auto& tray = show<Tray<ToolView>>();
    startDrag();
    for (const TouchId finger : {1, 2}) {
        game().press(kMirror, finger);
    }
    // The extra fingers go up first, while the drag still runs, so neither may turn into a tap on
    // the mirror or on the backdrop behind it. Finger 0 then ends the drag.
    for (const TouchId finger : {1, 2, 0}) {
        game().release(finger);
    }
    // Without this wait the next tap would fall into the flight back and be ignored.
    game().wait(0.3f);
    game().tap(kMirror);
    EXPECT_THAT(tray.events, ElementsAre("drop", "tap mirror"));
    EXPECT_EQ(scene.taps, 0);
}

TEST_F(ToolViewTest, TheCopyOfAUsedUpToolLeavesTheScreen) {
    auto& tray = show<Tray<ToolView>>();
    startDrag();
    // Holds the copy, so that its last position can still be read after it has left the effect
    // layer.
    const NodePtr copy = onEffectLayer("drop_view")->shared_from_this();
    // An opacity of 0 marks the tool as used up. The copy then flies one page width to the left,
    // from 400 to -280, and not back to its place.
    tray.tool("comb").setOpacity(0);
    game().release();
    game().wait(0.3f);
    EXPECT_THAT(copy->position(), IsAt(400 - 680, 700));
}

TEST_F(ToolViewTest, ASceneChangeInMidDragEndsTheDrag) {
    auto& tray = show<Tray<ToolView>>();
    startDrag();
    // The finger is still down when the scene starts to change. The move and release that follow
    // must reach nobody, so not even "drop" is recorded.
    ScreenManager::getInstance().changeScene(SCENE_DATING, true);
    game().moveTo({100, 100});
    game().release();
    EXPECT_THAT(tray.events, IsEmpty());
    game().waitForScene(SCENE_DATING);
    EXPECT_TRUE(isBarInPlace());
}

TEST_F(ToolViewTest, AViewRemovedInMidDragTakesItsCopyAlong) {
    auto& tray = show<Tray<ToolView>>();
    startDrag();
    // From here on the test looks at the effect layer and the bar, and no longer at the tray it
    // has taken off.
    tray.removeFromParent();
    game().wait(0.3f);
    EXPECT_FALSE(onEffectLayer("drop_view") || Game::find<MotionStreak>());
    EXPECT_TRUE(isBarInPlace());
}

TEST_F(ToolViewTest, OneBoxIsOpenAtATimeAndTidyingUpPutsEverythingBack) {
    auto& tray = show<Tray<ToolView>>();
    const auto shownBoxes = [&] {
        std::string names;
        for (const char* box : {"pins_kai", "pins_guan", "beads_kai", "beads_guan"}) {
            if (tray.tool(box).isVisible()) names += std::string(box) + ' ';
        }
        return names;
    };
    // A box is a pair of pictures, of which one is visible. Passing the "_guan" picture of one
    // pair shows its "_kai" picture and puts the other pair back to "_guan".
    tray.onDecodeHeZiState(&tray.tool("pins_guan"));
    EXPECT_EQ(shownBoxes(), "pins_kai beads_guan ");
    tray.onDecodeHeZiState(&tray.tool("beads_guan"));
    EXPECT_EQ(shownBoxes(), "pins_guan beads_kai ");

    // Sets the mirror moving, so that initTool has to stop it and restore its place as well as the
    // boxes.
    tray.onForeverJumpTool("mirror", false);
    game().wait(0.2f);
    tray.initTool();
    game().wait(0.2f);
    EXPECT_THAT(tray.tool("mirror").position(), IsAt(kMirror.x, kMirror.y));
    EXPECT_EQ(shownBoxes(), "pins_guan beads_guan ");
}

TEST_F(ToolViewTest, ATrayThatSlidesInIsDeafUntilItStands) {
    auto& tray = show<Tray<ToolView>>();
    tray.addComeAction(TOOL_COME_ROTAION_UP, true);
    EXPECT_THAT(tray.position(), IsAt(0, -400));
    // At 0.4 seconds the tray is still sliding and the tap is lost; at 0.5 it stands and the
    // second tap counts.
    game().wait(0.4f);
    game().tap(tray.tool("mirror"));
    game().wait(0.1f);
    game().tap(tray.tool("mirror"));
    EXPECT_THAT(tray.events, ElementsAre("tap mirror"));
}

TEST_F(ToolViewTest, OnAPagedTrayASwipeTurnsThePageAndAPullTakesTheTool) {
    auto& tray = show<PagedTray>();
    tray.setMaxPage(3);
    tray.initPage(false);
    game().wait(1.2f);

    game().drag(kComb, kComb + Vec2{400, 0});  // there is no page before the first
    game().wait(0.2f);
    // One short on both counts: the swipes below turn the page at 98 across, and the pull below
    // takes the tool at 60 up.
    game().drag(kComb, kComb + Vec2{-97, 59});  // neither far nor high enough
    game().wait(0.2f);
    EXPECT_THAT(tray.events, IsEmpty());

    // This goes far enough across to turn the page as well, but the height of 60 decides: the comb
    // is pulled out and the strip stays at 0.
    game().drag(kComb, kComb + Vec2{-150, 60});
    game().wait(0.3f);
    EXPECT_THAT(tray.ui().child("tool").position(), IsAt(0, 0));
    // Three swipes give two events, because page 3 is the last and the third swipe has nowhere to
    // go.
    for (int swipe = 0; swipe < 3; ++swipe) {
        game().drag(kComb, kComb - Vec2{98, 0});
        game().wait(0.2f);
    }
    EXPECT_THAT(tray.events, ElementsAre("drop", "page 2", "page 3"));
    EXPECT_THAT(tray.ui().child("tool").position(), IsAt(-1360, 0));
}

}  // namespace
}  // namespace boutique
