/*
 * Plays the workshop popups one by one with simulated fingers and checks where their parts come to
 * rest, which sounds are heard and what is left once they close. A test first calls open, which
 * goes to the popup's step, forgets the sounds played so far and keeps a weak link to the popup's
 * root. The part lookup goes through that link, so it works only between opening and closing. Many
 * tests finish with expectClosedOnceInto, which waits and then checks that the popup went away a
 * single time. The hem popup has a second fixture that runs its board checks for the three styles.
 */
#include "shell/ButtonLayer.h"
#include "workshops/WorkshopFixture.h"
#include "workshops/popups/BowPopups.h"
#include "workshops/popups/FeedPopup.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kSmallSuccess = "t_1tianmei/xiaochenggong.mp3";

class WorkshopPopupTest : public WorkshopFixture {
protected:
    // The wait lets the popup arrive before it is looked up. Sounds are cleared after it, so the
    // counts in a test start at zero and leave out those of the opening.
    template <class Popup>
    Popup& open(GAME_STEP step) {
        skipTo(step);
        game().wait(0.7f);
        audio().played.clear();
        Popup& popup = Game::get<Popup>();
        root_ = &popup.ui();
        return popup;
    }

    Node& part(const char* name) const { return root_->child(name); }

    // The long wait comes first so that a second closing, or a second step forward, would have
    // happened by the time the step and the sound are checked.
    void expectClosedOnceInto(GAME_STEP next) {
        game().wait(3);
        EXPECT_EQ(step(), next);
        EXPECT_FALSE(root_);
        EXPECT_EQ(audio().count("caidantui.mp3"), 1);
        EXPECT_THAT(audio().loops, IsEmpty());
        EXPECT_THAT(hintsAndCopies(), IsEmpty());
    }

private:
    // Weak, so that the fixture does not keep the popup alive and expectClosedOnceInto can see
    // that it has gone.
    Weak<Node> root_;
};

TEST_F(WorkshopPopupTest, PleatsAreSewnInOrderByTheNeedlesPoint) {
    const auto& popup = open<PleatPopup>(STEP_GETE_ZHEZHOU_VIEW);
    const NodeList marks = part("xian").children();
    const auto jumpPointTo = [&](const Node& mark) {
        // The distance from the needle's point to the position of the dragged copy. With the copy
        // at (100, 100) and its point at (80, 130) it is (20, -30), so for a mark at (300, 200)
        // the finger goes to (320, 170) and the point lands on the mark.
        const Vec2 pointToFinger = dragCopy()->position() - dragCopy()->box().at(kNeedlePoint);
        game().moveTo(mark.worldPosition() + pointToFinger, 1);
    };
    grab(game(), part("zhen"));
    // The finger is on the first mark, but the point is above it.
    game().moveTo(marks[0].get().worldPosition() + Vec2{0, 50}, 1);
    // Touching the third mark first must not count: the first one stays current.
    jumpPointTo(marks[2]);
    game().wait(2);
    EXPECT_EQ(popup.currentMark(), &marks[0].get());

    // Two marks in the right order are sewn, and letting go keeps them: the third is then current
    // and the seam shows picture 3. The tap on the hidden close button must do nothing.
    jumpPointTo(marks[0]);
    jumpPointTo(marks[1]);
    letGo();
    game().tap(part("close"));
    game().wait(1.5f);
    EXPECT_EQ(popup.currentMark(), &marks[2].get());
    EXPECT_EQ(part("xian").firstChild<Sprite>().picture(), "t_2gete/tanchukuang/t_zhezhou_3.png");
    EXPECT_FALSE(part("close").isVisible());

    robot().playUntil([&] { return !popup.currentMark(); });
    game().wait(0.3f);
    // The needle is touched again after the last mark; the finishing sound must still have played
    // once.
    game().tap(part("zhen"));
    game().wait(1.5f);
    EXPECT_EQ(part("zhezhou").opacity(), 255);
    EXPECT_EQ(audio().count("chuxian.mp3"), 1);
    // Kept in a variable because the first touch may already have begun to close the popup, and
    // the second must land on the same spot.
    const Vec2 button = Game::centerOf(part("close"));
    game().drag(button, {});
    game().tap(button);
    expectClosedOnceInto(STEP_GETE_ZHEZHOU_LIST);
}

TEST_F(WorkshopPopupTest, APopupsPicturesAreReadWhileTheStepsBeforeItPlayAndGoOnceTheNextIsMade) {
    constexpr const char* kPleats = "workshop/pleats_1.png";
    constexpr const char* kStraps = "workshop/sign_straps.png";  // of the popup after
    // Finds the texture of a sprite in the current scene by its picture. The pointer is weak so
    // that the test does not keep the texture loaded itself; it is empty when no sprite shows the
    // picture.
    const auto shown = [](const char* picture) {
        std::weak_ptr<Texture> found;
        // A std::function rather than auto, because the lambda calls itself.
        const std::function<void(const Node&)> search = [&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->picture() == picture) found = sprite->texture();
            for (const Node& child : node.children()) {
                search(child);
            }
        };
        search(stage().scene());
        return found;
    };
    startAt(STEP_TIANMEI_YIFU_CLICK);
    EXPECT_TRUE(Texture::isPrefetched(kPleats));
    EXPECT_FALSE(Texture::isPrefetched(kStraps));

    robot().playTo(STEP_TIANMEI_ZHEZHOU_VIEW);
    game().wait(0.7f);
    const std::weak_ptr<Texture> pleats = shown(kPleats);
    const std::weak_ptr<Texture> board = shown("workshop/board_1.png");  // in both popups
    // Without this, the later check that the pleats have expired would also pass if they had never
    // been shown.
    ASSERT_FALSE(pleats.expired());
    EXPECT_FALSE(Texture::isPrefetched(kStraps));

    robot().playTo(STEP_TIANMEI_ZHEZHOU_LIST);
    game().wait(0.7f);
    // The strap popup's picture is read ahead during the list step before it, not while the pleat
    // popup is still open.
    EXPECT_TRUE(Texture::isPrefetched(kStraps));

    robot().playTo(STEP_TIANMEI_JIANDAI_VIEW);
    game().wait(0.7f);
    EXPECT_TRUE(pleats.expired());
    // The board is the same texture object in both popups, so it was not loaded a second time.
    EXPECT_EQ(shown("workshop/board_1.png").lock(), board.lock());
    EXPECT_FALSE(shown(kStraps).expired());
}

TEST_F(WorkshopPopupTest, AChildWhoAimsWithHerFingerSewsThePleatsToo) {
    const auto& popup = open<PleatPopup>(STEP_TIANMEI_ZHEZHOU_VIEW);
    grab(game(), part("zhen"));
    // The finger itself goes to each mark, without the offset that jumpPointTo adds. A null
    // current mark means that none is left to sew.
    for (const Node& mark : part("xian").children()) {
        game().moveTo(mark.worldPosition());
    }
    EXPECT_EQ(popup.currentMark(), nullptr);
}

TEST_F(WorkshopPopupTest, TheHemMachineGoesLeftOnlyAndRunsWhileItIsHeld) {
    launch(kWindows[2]);
    open<HemPopup>(STEP_TIANMEI_QUNBAI_VIEW);
    const Node& machine = part("fengrenji");
    const float start = machine.position().x;
    const float bedStart = part("fengrenji2").position().x;
    const Vec2 grip = Game::centerOf(machine);
    game().press(grip);
    // Each pair is the finger's offset from the grip and the distance that the machine has gone
    // left. It keeps the furthest point reached: -50 gives 50, 40 and -30 leave it there, and -80
    // gives 80. The finger's offset is scaled to the window, the machine's position is not.
    for (const auto& [finger, moved] : {std::pair{-50.f, 50.f}, {40.f, 50.f}, {-30.f, 50.f}, {-80.f, 80.f}}) {
        game().moveTo(grip + Vec2{finger * smallScale(), 0});
        EXPECT_NEAR(start - machine.position().x, moved, 0.01f);
    }
    // The second part travels the same distance as the machine.
    EXPECT_NEAR(bedStart - part("fengrenji2").position().x, 80, 0.01f);
    EXPECT_THAT(audio().loops, SizeIs(1));

    // The touch is cancelled rather than released: the sound must stop and the hem must not count
    // as finished.
    game().cancel();
    game().wait(1.5f);
    EXPECT_THAT(audio().loops, IsEmpty());
    EXPECT_THAT(part("fengrenji1").children(), IsEmpty());
    EXPECT_EQ(machine.rotation(), 0);
    EXPECT_FALSE(part("close").isVisible());
}

TEST_F(WorkshopPopupTest, TheHemEndsOnceAndOnlyTheMachineMovesTheMachine) {
    open<HemPopup>(STEP_GUDIAN_QUNBAI_VIEW);
    const Node& machine = part("fengrenji");
    game().press(Game::centerOf(machine));
    game().moveTo(Game::centerOf(machine) - Vec2{260, 0});
    game().wait(1.5f);
    EXPECT_FALSE(part("close").isVisible()) << "the hem is judged when the machine is let go";
    game().release();
    game().wait(0.5f);

    const Vec2 end = machine.position();
    EXPECT_EQ(end.x, HemPopup::kHemEnd) << "a machine let go past the end of the seam rests at it";
    // Pulling the finished machine again must neither start its sound nor repeat the finishing
    // one.
    game().drag(Game::centerOf(machine), {});
    game().wait(2);
    EXPECT_EQ(audio().count("chuxian.mp3"), 1);
    EXPECT_EQ(audio().count(kMachineSound), 1);
    game().drag(Game::centerOf(part("close")), {});
    // A touch that starts on the close button must not drag the machine along.
    EXPECT_EQ(machine.position(), end);
    expectClosedOnceInto(STEP_GUDIAN_QUNBAI_LIST);
}

TEST_F(WorkshopPopupTest, LeavingWithASecondFingerStopsTheHeldMachine) {
    open<HemPopup>(STEP_GETE_QUNBAI_VIEW);
    game().press(Game::centerOf(part("fengrenji")), 1);
    // Shows that the sound was running, so the empty list after leaving means that it was stopped.
    ASSERT_THAT(audio().loops, SizeIs(1));
    game().tap(*ButtonLayer::getInstance().mapItem);
    game().waitForScene(SCENE_DATING);
    EXPECT_THAT(audio().loops, IsEmpty());
}

class HemPopupTest : public WorkshopPopupTest, public testing::WithParamInterface<GAME_STEP> {
protected:
    /// The board that the popup lies on.
    [[nodiscard]] Rect board() const {
        // The board is recognised by the start of its picture's path among the nodes beside
        // "xian"; the first match counts.
        for (const Node& node : part("xian").parent()->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->picture().starts_with("workshop/board_")) return node.worldBox();
        }
        // Reports the failure and returns an empty box, so the test goes on to its end instead of
        // crashing.
        ADD_FAILURE() << "no board";
        return {};
    }

    /// Takes the machine by its middle, pulls it to the point and lets go.
    void sewTo(Vec2 point) {
        game().press(Game::centerOf(part("fengrenji")));
        game().moveTo(point, 20);
        game().release();
        game().wait(1.5f);
    }

    void expectMachineOnBoard() const {
        // The close button shows that the hem was accepted; if it is hidden, the box checks below
        // are skipped.
        ASSERT_TRUE(part("close").isVisible());
        for (const char* name : {"fengrenji", "fengrenji2"}) {
            const Rect box = part(name).worldBox();
            // Two opposite corners inside an upright box mean that the whole machine lies inside.
            EXPECT_TRUE(board().contains(box.at({0, 0})) && board().contains(box.at({1, 1}))) << name;
        }
    }
};

// A child stops a finger's width too late, after the needle has passed the star, or pulls on to the screen's
// edge; the machine comes to rest on the board.
TEST_P(HemPopupTest, TheMachineStaysOnTheBoardWhenItIsPulledPastTheEnd) {
    constexpr float kFingerWidth = 80;
    open<HemPopup>(GetParam());
    const Node& machine = part("fengrenji");
    // The way left to the hem's end plus a finger's width, scaled to the window: with 200 units to
    // go, the pull is 280 units times the scale.
    sewTo(Game::centerOf(machine) -
          Vec2{(machine.position().x - HemPopup::kHemEnd + kFingerWidth) * smallScale(), 0});
    expectMachineOnBoard();
}

TEST_P(HemPopupTest, TheMachineComesBackOntoTheBoardWhenItIsPulledToTheScreensEdge) {
    open<HemPopup>(GetParam());
    // One unit from the left edge of the window, at the machine's own height.
    sewTo({1, Game::centerOf(part("fengrenji")).y});
    expectMachineOnBoard();
}

INSTANTIATE_TEST_SUITE_P(AllThree, HemPopupTest,
                         testing::Values(STEP_TIANMEI_QUNBAI_VIEW, STEP_GETE_QUNBAI_VIEW,
                                         STEP_GUDIAN_QUNBAI_VIEW));

TEST_F(WorkshopPopupTest, EachMoveFeedsTheStrapUntilItsStop) {
    const Node& strap = open<FeedPopup>(STEP_TIANMEI_JIANDAI_VIEW).piece();
    const float start = strap.position().y;
    // A drag that starts beside the strap must not feed it.
    game().drag(windowSize().at({0.9f, 0.5f}), windowSize().center());
    EXPECT_EQ(strap.position().y, start);

    game().drag(Game::centerOf(strap), windowSize().at({0.5f, 1}), 10);
    // Ten moves feed 20 units, two for each move, however far the finger travels.
    EXPECT_EQ(strap.position().y, start - 20);
    EXPECT_THAT(audio().loops, SizeIs(1));

    // The rest takes a child's finger less than a second.
    game().drag(Game::centerOf(strap), {}, 50);
    // Fifty moves could feed 100 more, but the strap has to stop at 439. The tap that follows must
    // not close the popup a second time.
    EXPECT_EQ(strap.position().y, 439);
    EXPECT_EQ(audio().count(kSmallSuccess), 1);
    game().tap(strap);
    expectClosedOnceInto(STEP_TIANMEI_JIANDAI_LIST);
}

TEST_F(WorkshopPopupTest, TheShirtEndsOnceInItsChosenStyle) {
    // Recorded before the popup opens, because the finished shirt takes its picture number from
    // it, here t_chenshan_2.png.
    record().setGuDianChenShan(2);
    const Node& cloth = open<FeedPopup>(STEP_GUDIAN_CHENSHAN_VIEW).piece();
    // Casting to a reference throws if the part is not a sprite, which fails the test at this
    // point.
    const auto& shirt = dynamic_cast<Sprite&>(part("chenshan_cheng"));
    EXPECT_EQ(shirt.opacity(), 0);
    game().drag(Game::centerOf(cloth), {}, 60);
    EXPECT_EQ(cloth.position().y, 454);
    // Two taps on the finished cloth must still lead to one ending.
    game().tap(cloth);
    game().tap(cloth);
    game().wait(1);
    EXPECT_EQ(shirt.opacity(), 255);
    EXPECT_EQ(shirt.picture(), "t_3gudian/rentai/t_chenshan_2.png");
    game().wait(1);
    expectClosedOnceInto(STEP_GUDIAN_BU_SELECT);
}

TEST_F(WorkshopPopupTest, TheSweetBowTakesItsPiecesInTurn) {
    const auto& popup = open<TianMeiHuDieJieView>(STEP_TIANMEI_HUDIEJIE_VIEW);
    // The first piece is touched but not brought to its place, so the step stays the same and the
    // hint comes back.
    game().drag(Game::centerOf(part("pijin")), {});
    game().wait(0.4f);
    EXPECT_EQ(popup.currentStep, STEP_TIANMEI_HUDIEJIE_ADD_PIJIN);
    EXPECT_THAT(hintsAndCopies(), ElementsAre("move_head"));

    // Each piece is paired with the part that appears while it is held over "bu1", before it is
    // let go. The first piece uncovers "bu1" itself, which is also the target for the other two.
    for (const auto& [piece, placed] :
         {std::pair{"pijin", "bu1"}, {"hudiejie_ui", "hudiejie"}, {"kouzi_ui", "kouzi"}}) {
        EXPECT_FALSE(part(placed).isVisible());
        carry(game(), part(piece), part("bu1"));
        EXPECT_TRUE(part(placed).isVisible());
        EXPECT_FALSE(part("bu").isVisible());
        game().release();
        game().wait(0.7f);
    }
    EXPECT_TRUE(part("wanzheng").isVisible());
    EXPECT_EQ(audio().count(kSmallSuccess), 3);
    expectClosedOnceInto(STEP_TIANMEI_HUDIEJIE_LIST);
}

TEST_F(WorkshopPopupTest, ARoseFitsOnlyItsOwnPlace) {
    const auto& popup = open<GeTeHuDieJieView>(STEP_GETE_HUDIEJIE_VIEW);
    const Node& slots = part("hua");
    // Rose 1 on place 4 must be refused, so its sound stays silent.
    grab(game(), *part("tool").findByTag(1));
    aim(game(), popup, kCenter, *slots.findByTag(4));
    letGo();
    EXPECT_EQ(audio().count("t_2gete/meiguihua.mp3"), 0);

    // The mixed order shows that the roses may go on in a sequence other than that of their tags.
    // Before each of the four, the closing sound must not have been heard yet.
    for (const int tag : {4, 2, 1, 3}) {
        EXPECT_EQ(audio().count("caidantui.mp3"), 0);
        // An empty place has opacity 1, and 255 as soon as its rose is held over it, before the
        // finger lets go.
        EXPECT_EQ(slots.findByTag(tag)->opacity(), 1);
        grab(game(), *part("tool").findByTag(tag));
        aim(game(), popup, kCenter, *slots.findByTag(tag));
        EXPECT_EQ(slots.findByTag(tag)->opacity(), 255);
        letGo();
    }
    EXPECT_EQ(audio().count("t_2gete/meiguihua.mp3"), 4);
    expectClosedOnceInto(STEP_GETE_HUDIEJIE_LIST);
}

TEST_F(WorkshopPopupTest, TheClassicalBandComesOnceTheStripLies) {
    open<GuDianHuDieJieView>(STEP_GUDIAN_HUDIEJIE_VIEW);
    grab(game(), part("butiao"));
    EXPECT_THAT(hintsAndCopies(), ElementsAre("drop_view", "tishiquan_head"));
    // Letting go away from the target clears both hints and does not bring out the band.
    letGo();
    EXPECT_THAT(hintsAndCopies(), IsEmpty());
    EXPECT_FALSE(part("pijin").isVisible());

    carry(game(), part("butiao"), part("bu"));
    game().release();
    game().wait(0.7f);
    EXPECT_EQ(part("bu").opacity(), 255);
    // A tap on the band without carrying it must not finish the bow, so the closing sound is still
    // missing.
    game().tap(part("pijin"));
    game().wait(0.4f);
    EXPECT_EQ(audio().count("caidantui.mp3"), 0);

    carry(game(), part("pijin"), part("bu"));
    // Both halves of the bow appear while the band is held over the strip; letting go then closes
    // the popup.
    EXPECT_TRUE(part("hudiejie").isVisible() && part("hudiejie1").isVisible());
    game().release();
    expectClosedOnceInto(STEP_GUDIAN_HUDIEJIE_LIST);
}

}  // namespace
}  // namespace boutique
