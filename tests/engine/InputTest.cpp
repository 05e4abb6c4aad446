/*
 * Checks who hears a touch or key, in what order, and what happens when listeners vanish on the
 * way. Pads on the scene write to the shared log_, which is compared with the expected order. A
 * pad claims a touch unless its whenBegun returns false, and while it holds one finger it leaves
 * others to the next pad, unless it is modal. Menu items are checked by counting taps.
 */
#include "TouchPad.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

using namespace testing;

class Touches : public EngineTest {
protected:
    TouchPad& addPad(const std::string& name, int priority = TouchListener::kByDrawingOrder) {
        return scene().emplace<TouchPad>(name, log_, priority);
    }
};

TEST_F(Touches, FixedPrioritiesAreAskedFirstThenTheNodesFromTheTopDown) {
    // Returning false leaves the touch unclaimed, so one tap goes through the whole order and each
    // pad logs its turn.
    const auto addShy = [this](Node& parent, const char* name, int z, int priority = 0) -> Node& {
        TouchPad& pad = parent.add(create<TouchPad>(name, log_, priority), z);
        pad.whenBegun = [] { return false; };
        return pad;
    };
    addShy(scene(), "top", 1);
    // The low z would put these two last if drawing order counted; their negative priorities put
    // them first, -1002 before -1000.
    addShy(scene(), "popup", -5, -1000);
    addShy(scene(), "advert", -5, -1002);
    Node& view = addShy(scene(), "view", 0);
    addShy(view, "front", 0);
    addShy(view, "behind", -1);
    tap({});
    EXPECT_THAT(log_, ElementsAre("advert began", "popup began", "top began", "front began", "view began",
                                  "behind began"));
}

TEST_F(Touches, AClaimedTouchStaysWithItsClaimerAndAnotherFingerGoesOnDownTheOrder) {
    addPad("below");
    const TouchPad& owner = addPad("owner");
    input().press(1, {1, 1});
    input().press(2, {50, 50});
    // Both pads hold a finger by now, so nobody claims the third, and its release is not heard
    // either.
    input().press(3, {60, 60});
    input().move(2, {51, 51});
    input().release(2, {51, 51});
    addPad("newcomer", -1);
    input().move(1, {2, 2});
    input().release(1, {3, 3});
    input().release(3, {60, 60});
    EXPECT_THAT(log_, ElementsAre("owner began", "below began", "below moved", "below ended", "owner moved",
                                  "owner ended"));
    EXPECT_THAT(owner.last, FieldsAre(1, Vec2{3, 3}, Vec2{2, 2}, Vec2{1, 1}));
}

TEST_F(Touches, AnOwnerThatClaimsEveryTouchSwallowsTheOtherFingersUnseen) {
    addPad("below");
    TouchPad& popup = addPad("popup", -3);
    popup.modal = true;
    input().press(1, {});
    input().press(2, {});
    input().press(3, {});
    input().release(2, {});
    popup.modal = false;  // as a drag guard does when the drag is over
    // The popup still holds finger 1 and is no longer modal, so this tap passes on to the pad
    // below.
    tap({});
    input().release(1, {});
    input().release(3, {});
    EXPECT_THAT(log_, ElementsAre("popup began", "below began", "below ended", "popup ended"));
}

TEST_F(Touches, ListenersMayComeAndGoDuringADispatch) {
    addPad("last");
    TouchPad& removed = addPad("removed");
    TouchPad& disabled = addPad("disabled");
    TouchPad& first = addPad("first");
    first.whenBegun = [&] {
        addPad("added");
        disabled.listener.setEnabled(false);
        removed.removeFromParent();
        // The pad goes while its own callback is running, and the dispatch still has to go on to
        // the last pad.
        first.removeFromParent();
        return false;
    };
    tap({});
    EXPECT_THAT(log_, ElementsAre("first began", "last began", "last ended"));
}

TEST_F(Touches, AnOwnerThatWasDisabledOrRemovedHearsNoMoreOfItsTouch) {
    TouchPad& pad = addPad("pad");
    input().press(1, {});
    pad.listener.setEnabled(false);
    // Enabling it again does not give the touch back: the release stays unheard.
    pad.listener.setEnabled(true);
    input().release(1, {});

    input().press(1, {});
    pad.removeFromParent();
    input().move(1, {1, 1});
    play(0);
    input().release(1, {});
    EXPECT_THAT(log_, ElementsAre("pad began", "pad began"));
}

TEST_F(Touches, ALostReleaseDoesNotBlockTheListener) {
    addPad("pad");
    input().press(1, {});
    tap({});  // passes it by
    // The same finger pressed again means that its release was lost, so the old touch is cancelled
    // before the new one begins.
    input().press(1, {});
    EXPECT_THAT(log_, ElementsAre("pad began", "pad cancelled", "pad began"));
}

TEST_F(Touches, AKeyListenerMayDestroyAnother) {
    std::optional<KeyListener> second;
    const KeyListener first([&](int) { second.reset(); });
    second.emplace([this](int) { log_.push_back("second"); });
    input().releaseKey(kBackKey);
    EXPECT_THAT(log_, IsEmpty());
}

using Menus = WindowTest;

TEST_F(Menus, AnItemActsOnlyWhenATouchBeginsAndEndsOnItWhileItShows) {
    Node& bar = scene().emplace<Node>();
    int taps = 0;
    bar.emplace<Menu>().emplace<MenuItem>("blue.png", [&](Node*) { ++taps; }).setPosition({50, 50});

    input().press(0, {50, 50});
    input().release(0, {90, 50});
    input().press(0, {90, 50});
    input().release(0, {50, 50});
    input().press(0, {50, 50});
    input().cancelAll();
    // Hiding the bar, two levels above the item, is enough to stop it.
    bar.setVisible(false);
    tap({50, 50});
    EXPECT_EQ(taps, 0);

    bar.setVisible(true);
    tap({50, 50});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace engine
