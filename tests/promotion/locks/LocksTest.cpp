/*
 * Checks how reward videos open locked items, on a list of twelve shoes and a tray with one tool.
 * The test plays the video provider itself: onRewardVideoSuccess() offers a video, a tap on a
 * locked item starts it, and onRewardVideoClose() ends it, with true if it was watched through.
 * The lock opens 0.2 s after that, so the checks either wait for it or act within that time on
 * purpose. A lock belongs to a name and number, not to the icon that shows it.
 */
#include "framework/views/ListView.h"
#include "framework/views/ToolView.h"
#include "promotion/SDKManager.h"
#include "promotion/locks/RewardVideoManager.h"
#include "promotion/locks/RewardVideoViews.h"
#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kShoes = "icon_zhuangban_xiezi";

/// Twelve shoes, of which the even ones are locked.
class ShoeList : public ListView {
public:
    // Makes new icons at each call, which lets a test see whether a lock's state outlives its
    // icon.
    void fill() {
        ListIcons shoes;
        for (int number = 1; number <= 12; ++number) {
            shoes.push_back(create<Shoe>(chosen));
            shoes.back()->setIconName(kShoes);
            shoes.back()->setIconNum(number);
            shoes.back()->addFile("clear.png", 1);
        }
        addIconView(std::move(shoes), LIST_DIRECTION_VERTICAL);
        setListVisible(true);
    }

    // Numbers of the clicked shoes, in order. The icons hold a reference to it and fill() does not
    // clear it, so it runs on across refills.
    std::vector<int> chosen;

private:
    struct Shoe : ListIconView {
        explicit Shoe(std::vector<int>& log) : log(log) {}
        void onClick(Vec2) override { log.push_back(getIconNum()); }
        std::vector<int>& log;
    };

    void onRun() override { loadUI("t_csb/list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL); }
};

/// One tool, which bears the name and number of a locked item.
class LockedTray : public ToolView {
public:
    Node* tool = nullptr;
    int drags = 0;
    int clicks = 0;

private:
    void onRun() override {
        setUINode(&emplace<Node>());
        Node& groups = ui().emplace<Node>();
        groups.setName("tool");
        tool = &groups.emplace<Node>().emplace<Sprite>("clear.png");
        tool->setName(kShoes);
        // Even, so the tool starts locked.
        tool->setTag(4);
        tool->setPosition({300, 100});
    }
    bool onToolDropBegan(const Touch&) override {
        ++drags;
        return true;
    }
    void onToolClick(const Touch&) override { ++clicks; }
};

class LocksTest : public GameTest {
protected:
    void SetUp() override {
        launch({.hasVideos = false});
        jumpTo(SCENE_HOME);
        list = &MainLayer::getInstance().emplace<ShoeList>();
        list->fill();
        game().wait(0.6f);
    }

    ListIconView& shoe(int number) { return *list->getIcons()[number - 1]; }
    static bool hasBadge(const Node& node) { return node.find("lock_rewardvideo") != nullptr; }
    static bool isWaiting() { return UiLayer::getInstance().find("video_loading") != nullptr; }

    static bool isLocked(const std::string& name, int number) {
        // A loose node with a name and tag is enough to ask, so a lock can be checked without its
        // icon or scene.
        const NodePtr node = create<Node>();
        node->setName(name);
        node->setTag(number);
        return RewardVideoManager::getInstance().getNodeIsLock(*node);
    }

    // A failed ASSERT leaves only this function; the calling test goes on.
    void startVideoFor(const Node& item) {
        sdk.onRewardVideoSuccess();
        game().tap(item);
        ASSERT_TRUE(isWaiting());
    }

    SDKManager& sdk = SDKManager::getInstance();
    ShoeList* list = nullptr;
};

TEST_F(LocksTest, EvenItemsAreLockedButTheSecondSweetBow) {
    const auto lockedIn = [](const std::string& name) {
        std::vector<int> numbers;
        // The range runs past both ends on purpose: 0 and 14 are even yet must not be locked, nor
        // 8 for the bows, whose locks end at 6.
        for (int number = -1; number <= 14; ++number) {
            if (isLocked(name, number)) numbers.push_back(number);
        }
        return numbers;
    };
    EXPECT_THAT(lockedIn("icon_tianmei_hudiejie"), ElementsAre(4, 6));
    EXPECT_THAT(lockedIn("icon_gete_hudiejie"), ElementsAre(2, 4, 6));
    EXPECT_THAT(lockedIn("icon_zhuangban_toufa"), ElementsAre(2, 4, 6, 8, 10, 12));
    EXPECT_THAT(lockedIn("icon_unknown"), IsEmpty());
    for (int number = 1; number <= 12; ++number) {
        EXPECT_EQ(hasBadge(shoe(number)), number % 2 == 0) << number;
    }
}

TEST_F(LocksTest, AVideoWatchedToTheEndOpensThatItemForGood) {
    startVideoFor(shoe(2));
    EXPECT_EQ(host().count("showRewardVideo"), 1);
    EXPECT_EQ(audio().musicVolume, 0);
    // This tap falls while the video is awaited. chosen is still empty further down, so it went
    // nowhere.
    game().tap(shoe(1));

    sdk.onRewardVideoClose(true);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(audio().musicVolume, 1);
    // 0.19 s is just short of the opening, and 0.21 s just past it.
    game().wait(0.19f);
    EXPECT_TRUE(hasBadge(shoe(2)));
    game().wait(0.02f);
    EXPECT_FALSE(hasBadge(shoe(2)));
    EXPECT_EQ(audio().count("chuxian.mp3"), 1);
    EXPECT_EQ(RewardVideoManager::getInstance().getOpenLock(), nullptr);
    EXPECT_THAT(list->chosen, IsEmpty());

    game().tap(shoe(2));
    EXPECT_THAT(list->chosen, ElementsAre(2));
    list->fill();
    EXPECT_FALSE(hasBadge(shoe(2)));
    EXPECT_TRUE(hasBadge(shoe(4)));
    // The number alone opens nothing: item 2 of another name stays locked.
    EXPECT_TRUE(isLocked("icon_zhuangban_wazi", 2));
}

TEST_F(LocksTest, AVideoClosedEarlyIsUsedUpAndOpensNothing) {
    startVideoFor(shoe(2));
    sdk.onRewardVideoClose(false);
    game().wait(1);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(audio().musicVolume, 1);
    EXPECT_TRUE(hasBadge(shoe(2)));

    // Closing the one offered video has spent it, so this tap brings the failure view and the
    // count of shown videos stays 1.
    game().tap(shoe(2));
    EXPECT_EQ(host().count("showRewardVideo"), 1);
    const Vec2 ok = Game::centerOf(Game::get<RewardVideoFailView>().ui().child("ok"));
    game().tap(shoe(1));
    ASSERT_TRUE(Game::find<RewardVideoFailView>());
    game().tap(ok);
    EXPECT_FALSE(Game::find<RewardVideoFailView>());
    EXPECT_THAT(list->chosen, IsEmpty());
    EXPECT_TRUE(isLocked(kShoes, 2));
}

TEST_F(LocksTest, TheRewardOutlivesItsIcon) {
    startVideoFor(shoe(2));
    // Refilling during the video takes away the icon that asked for it. getOpenLock() turns null,
    // and the reward must still reach its item by name and number.
    list->fill();
    game().wait(0.6f);
    ASSERT_EQ(RewardVideoManager::getInstance().getOpenLock(), nullptr);
    sdk.onRewardVideoClose(true);
    game().wait(0.3f);
    EXPECT_FALSE(isLocked(kShoes, 2));
    EXPECT_FALSE(hasBadge(shoe(2)));

    startVideoFor(shoe(4));
    sdk.onRewardVideoClose(true);
    // Leaves at once, inside the 0.2 s, and the lock must be open all the same.
    jumpTo(SCENE_DATING);
    EXPECT_FALSE(isLocked(kShoes, 4));
}

TEST_F(LocksTest, AVideoStartedBeforeTheLastLockHasOpenedEarnsItsOwnReward) {
    startVideoFor(shoe(2));
    sdk.onRewardVideoClose(true);
    startVideoFor(shoe(4));
    // The first lock opens during this second. It must not take shoe 4 with it, whose video is
    // still running.
    game().wait(1);
    EXPECT_FALSE(isLocked(kShoes, 2));
    EXPECT_TRUE(isLocked(kShoes, 4));
    sdk.onRewardVideoClose(true);
    game().wait(0.3f);
    EXPECT_FALSE(isLocked(kShoes, 4));
}

TEST_F(LocksTest, ALockedIconCannotBePulledOut) {
    list->setIsDroped(true);
    // Shoe 3 is the control: the same pull does bring it out.
    for (const int number : {2, 3}) {
        game().press(Game::centerOf(shoe(number)));
        game().moveTo(Game::centerOf(shoe(number)) - Vec2{200, 0});
        EXPECT_EQ(list->getDropingView() != nullptr, number == 3);
        game().release();
    }
}

TEST_F(LocksTest, ALockedToolIsNeitherDraggedNorClickedUntilItsVideo) {
    auto& tray = MainLayer::getInstance().emplace<LockedTray>();
    EXPECT_TRUE(hasBadge(*tray.tool));
    for (const TOOL_DROP_TYPE type : {TOOL_DROP_TYPE_TOUCH, TOOL_DROP_TYPE_PULL}) {
        tray.setDropType(type);
        game().drag(Game::centerOf(*tray.tool), {300, 400});
    }
    startVideoFor(*tray.tool);
    // One drag for each drop type and the tap that began the video have passed without reaching
    // the tool's handlers.
    EXPECT_EQ(tray.drags + tray.clicks, 0);

    sdk.onRewardVideoClose(true);
    game().wait(0.3f);
    EXPECT_FALSE(hasBadge(*tray.tool));
    game().tap(*tray.tool);
    game().drag(Game::centerOf(*tray.tool), {300, 400});
    EXPECT_EQ(tray.clicks, 1);
    EXPECT_EQ(tray.drags, 1);
}

}  // namespace
}  // namespace boutique
