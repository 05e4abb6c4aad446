/*
 * Opens a list of twelve icons and taps, drags and closes it as a player would. HatList supplies
 * the icons and records the numbers chosen, so a test mostly compares that record with the touches
 * it made. The fixture's open() also waits for the list to slide in, because touches before that
 * are ignored. Icon numbers start at 1, as do the arguments of icon().
 */
#include "framework/views/ListView.h"

#include "framework/FrameworkTest.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HatList : public ListView {
public:
    void open() {
        ListIcons hats;
        for (int number = 1; number <= 12; ++number) {
            hats.push_back(create<Icon>(*this, number));
        }
        addIconView(hats, LIST_DIRECTION_VERTICAL);
        setListVisible(true);
        playEndSlideStart();
    }

    [[nodiscard]] ListIconView& icon(int number) const { return *getIcons()[number - 1]; }

    std::vector<int> chosen;

private:
    struct Icon : ListIconView {
        Icon(HatList& list, int number) : list(list) { setIconNum(number); }
        void onRun() override {
            setIsClickFlag(kMarkBehind);
            addFile(numberedPicture("t_huanzhaung/ui/toushi", getIconNum()), 1);
        }
        void onClick(Vec2) override { list.chosen.push_back(getIconNum()); }
        HatList& list;
    };

    void onRun() override { loadUI("t_csb/list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL); }
};

class ListViewTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The window is launched before the base class jumps to the empty scene and before the
        // list loads its layout.
        launch(kWindows[1]);
        FrameworkTest::SetUp();
        list = &show<HatList>();
    }

    void open() {
        list->open();
        game().wait(0.5f);
    }

    HatList* list = nullptr;
};

TEST_F(ListViewTest, AListTakesNoTouchBeforeItHasIconsAndHasSlidIn) {
    list->setListVisible(true);
    // A visible list without icons must survive a drag. The tap that follows comes 0.4 s after
    // opening, while the list is still sliding.
    game().drag({1000, 1200}, {1000, 1500});
    list->open();
    game().wait(0.4f);
    game().tap(list->icon(3));
    EXPECT_THAT(list->chosen, IsEmpty());
}

TEST_F(ListViewTest, ATapChoosesAndMarksOneIconButNotADisabledOne) {
    open();
    // A transparent "icon" child is what makes an icon disabled.
    list->icon(3).child("icon").setOpacity(0);
    for (const int number : {1, 2, 3}) {
        game().tap(list->icon(number));
    }
    EXPECT_THAT(list->chosen, ElementsAre(1, 2));
    EXPECT_EQ(audio().count("doudou.mp3"), 2);
    // The mark moves: choosing icon 2 takes it away from icon 1.
    EXPECT_TRUE(!list->icon(1).find("list_yes") && list->icon(2).find("list_yes"));
}

TEST_F(ListViewTest, AFingerRestingOnTheListLeavesTheOtherFingersToTheScene) {
    const auto& scene = show<Backdrop>();
    open();
    game().press(Game::centerOf(list->icon(1)), 1);
    game().tap({200, 1200});
    game().press(Game::centerOf(list->icon(2)), 2);
    game().release(2);
    game().release(1);
    // One tap falls beside the list, the other on icon 2 while finger 1 is held. The list follows
    // a single finger and passes the second on, even above an icon.
    EXPECT_EQ(scene.taps, 2);
    EXPECT_THAT(list->chosen, ElementsAre(1));
}

TEST_F(ListViewTest, ScrollingChoosesNothingAndBringsTheLastIconWithinReach) {
    open();
    const Rect area = list->ui().child("quyu").worldBox();
    game().tap(list->icon(7));  // below the area
    for (int swipe = 0; swipe < 2; ++swipe) {
        game().drag(area.at({0.5f, 0.1f}), area.at({0.5f, 0.9f}));
    }
    // Lets the scrolling come to rest, so that the tap lands on an icon that no longer moves.
    game().wait(2);
    game().tap(list->icon(12));
    EXPECT_THAT(list->chosen, ElementsAre(12));
}

TEST_F(ListViewTest, ATouchBesideAListThatClosesSoSlidesItOffTheScreen) {
    open();
    list->setIsClickClose(true);
    game().tap({200, 1200});
    game().wait(0.6f);
    EXPECT_FALSE(list->isVisible());
    // The left edge of the background has reached the right edge of the window, with 0.01 allowed
    // for rounding.
    EXPECT_GE(list->ui().child("bg").worldBox().left(), windowSize().width - 0.01f);

    open();
    game().tap(list->icon(1));
    EXPECT_THAT(list->chosen, ElementsAre(1));
}

TEST_F(ListViewTest, AnIconCanBePulledOutAndComesBackEvenIfTheListClosesMeanwhile) {
    open();
    list->setIsDroped(true);
    // The round that closes the list comes last, since the next press would need an open list. In
    // both, the pulled picture must be gone and the icon visible again 0.3 s after the release,
    // and pulling must not count as choosing.
    for (const bool closes : {false, true}) {
        game().press(Game::centerOf(list->icon(1)));
        game().moveTo({400, 1700});
        EXPECT_THAT(onEffectLayer("drop_view")->position(), IsAt(400, 1700));
        EXPECT_FALSE(list->icon(1).isVisible());
        if (closes) list->setListVisible(false);
        game().release();
        game().wait(0.3f);
        EXPECT_FALSE(onEffectLayer("drop_view"));
        EXPECT_TRUE(list->icon(1).isVisible());
    }
    EXPECT_THAT(list->chosen, IsEmpty());
}

}  // namespace
}  // namespace boutique
