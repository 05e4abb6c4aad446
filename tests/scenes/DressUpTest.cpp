/*
 * Dresses the customer through the tool tray and its lists, and checks which pictures she then
 * wears. open() taps a tool and waits for its list, pick() chooses from the open list by index,
 * and worn() reads the picture of a layer, so pick() needs an open() before it. Index 0 is the
 * icon that clears the layer; the other indexes used here are also the numbers of the pictures.
 * Some tests set DataManager directly instead and enter the scene again.
 */
#include "common/DataManager.h"
#include "scenes/dressup/ZhuangBanView.h"
#include "support/GameTest.h"
#include "support/robot/Lists.h"

namespace boutique {

using namespace engine;

namespace {

class DressUpTest : public GameTest {
protected:
    void SetUp() override { jumpTo(SCENE_ZHUANGBAN); }

    static ZhuangBanView& view() { return Game::get<ZhuangBanView>(); }
    static ZhuangBanListView& list() { return *view().zhuangBanListView; }
    static Node& tool(const std::string& path) { return view().tray().ui().child("tool/" + path); }
    static std::string worn(const std::string& layer) { return view().ui().sprite("ren/" + layer).picture(); }

    void open(const std::string& name) {
        game().tap(tool("tool1/" + name));
        game().wait(1);
    }
    void pick(int item) { pickFromList(game(), list(), item); }
};

TEST_F(DressUpTest, EachListDressesItsLayerAndItsClearIconUndoesThat) {
    // The layer's name is also that of its tool. Cleared shoes fall back to picture 1, the other
    // layers to picture 0.
    const struct {
        const char* layer;
        std::string family;
        int cleared;
    } lists[] = {{"shoutao", "shou_", 0},
                 {"shouchi", "zs_", 0},
                 {"toushi", "ts_", 0},
                 {"wazi", "wz_", 0},
                 {"xiezi", "x_", 1}};
    for (const auto& [layer, family, cleared] : lists) {
        open(layer);
        pick(11);
        EXPECT_EQ(worn(layer), numberedPicture("t_huanzhaung/ren/" + family, 11));
        pick(0);
        EXPECT_EQ(worn(layer), numberedPicture("t_huanzhaung/ren/" + family, cleared));
    }
}

TEST_F(DressUpTest, FingersOnTheShoesWhenNextIsTappedChooseNothing) {
    open("xiezi");
    // Both values are taken after the list has opened, so that a difference below can only come
    // from leaving.
    const int shoes = DataManager::getInstance().getZhuangBanXieZi();
    const int taps = audio().count("doudou.mp3");
    leaveWithFingersOnList(game(), list(), 3, 5);
    game().waitForScene(SCENE_PINGFEN);
    EXPECT_EQ(DataManager::getInstance().getZhuangBanXieZi(), shoes);
    EXPECT_EQ(audio().count("doudou.mp3"), taps);
}

TEST_F(DressUpTest, SheWearsTheDressOfTheChosenStyleWithItsOwnDecorations) {
    // Each decoration has a number of its own, so that no style can pass for another.
    const struct {
        FENGGE style;
        std::string pleats, hem, bow, cape, shirt;
    } styles[] = {
        {FENGGE_TIANMEI, "zhezhou1_1", "qunbai1_4", "hua1_1", "", ""},
        {FENGGE_GETE, "zhezhou3_2", "qunbai3_5", "hua3_2", "pj3_5", ""},
        {FENGGE_GUDIAN, "zhezhou2_3", "qunbai2_6", "hua2_3", "", "pj2_4"},
    };
    // All three styles are filled in at once, so a dress that took a number from the wrong style
    // would show it: the pleats are 1, 2 and 3, the hems 4, 5 and 6.
    DataManager& data = DataManager::getInstance();
    data.setBu(5);
    data.setTianMeiZheZhou(1);
    data.setGeTeZheZhou(2);
    data.setGuDianZheZhou(3);
    data.setTianMeiQunBai(4);
    data.setGeTeQunBai(5);
    data.setGuDianQunBai(6);
    data.setTianMeiHuDieJi(1);
    data.setGeTeHuDieJi(2);
    data.setGuDianHuDieJi(3);
    data.setGuDianChenShan(4);
    // A hidden layer may still name a picture. Here hidden becomes an empty string, which matches
    // the empty capes and shirts of the table.
    const auto wornIfShown = [](const std::string& layer) {
        return view().ui().child("ren/" + layer).isVisible() ? worn(layer) : "";
    };
    const auto picture = [](const std::string& name) {
        return name.empty() ? name : "t_huanzhaung/ren/" + name + ".png";
    };
    for (const auto& [style, pleats, hem, bow, cape, shirt] : styles) {
        // The style must be set before the jump, because she is dressed when the scene is entered.
        data.setFengGe(style);
        jumpTo(SCENE_ZHUANGBAN);
        EXPECT_EQ(worn("yifu"), numberedPicture("t_huanzhaung/ren/yf" + std::to_string(style) + "_", 5));
        EXPECT_EQ(worn("zhezhou"), picture(pleats));
        EXPECT_EQ(worn("qunbai"), picture(hem));
        EXPECT_EQ(worn("hudiejie"), picture(bow));
        EXPECT_EQ(wornIfShown("pijian"), picture(cape)) << style;
        EXPECT_EQ(wornIfShown("chenshan"), picture(shirt)) << style;
        EXPECT_FALSE(view().ui().child("ren/chenshan_qian").isVisible());
    }
}

TEST_F(DressUpTest, TheHandClosesAroundWhatItHoldsGlovedOrBareAndOpensWhenItLetsGo) {
    const std::string customer = std::to_string(DataManager::getInstance().getGuKe());
    const std::string openHand = "t_huanzhaung/ren/", closedHand = "t_huanzhaung/ren/wo/";
    open("shouchi");
    pick(5);
    EXPECT_EQ(worn("shenti"), closedHand + "st_" + customer + ".png");
    // Bare hands are glove picture 0, and they too come from the folder of the closed hand, so
    // body and glove must change together.
    EXPECT_EQ(worn("shoutao"), closedHand + "shou_0.png");
    open("shoutao");
    pick(3);
    EXPECT_EQ(worn("shoutao"), closedHand + "shou_3.png");
    open("shouchi");
    pick(0);
    EXPECT_EQ(worn("shenti"), openHand + "st_" + customer + ".png");
    // Letting go changes the folder but keeps glove 3.
    EXPECT_EQ(worn("shoutao"), openHand + "shou_3.png");
}

TEST_F(DressUpTest, AFingerOnAHandHeldItemReadsAheadTheHandThatWillHoldIt) {
    const std::string closedHand = "t_huanzhaung/ren/wo/";
    // In the order in which the layers are read after the release. The body and the glove come
    // from the closed hand's folder, the item from the ordinary one.
    const std::vector<std::string> pictures{
        "t_huanzhaung/ren/zs_5.png",
        closedHand + "st_" + std::to_string(DataManager::getInstance().getGuKe()) + ".png",
        closedHand + "shou_3.png"};
    open("shoutao");
    pick(3);
    open("shouchi");
    // Pressed but not yet released: nothing is chosen so far, and the pictures must already be
    // read ahead.
    game().press(Game::centerOf(*list().getIcons().at(5)));
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(Texture::isPrefetched(picture)) << picture;
    }
    game().release();
    EXPECT_EQ((std::vector{worn("shouchi"), worn("shenti"), worn("shoutao")}), pictures);
    for (const std::string& picture : pictures) {
        // Once worn, a picture is no longer held as read ahead.
        EXPECT_FALSE(Texture::isPrefetched(picture)) << picture;
    }
}

TEST_F(DressUpTest, TheNextCustomerComesWithoutAccessories) {
    const auto accessories = [] {
        return std::vector{worn("shoutao"), worn("shouchi"), worn("toushi"), worn("wazi"), worn("xiezi")};
    };
    // Taken before the robot plays on, as the measure for the next customer.
    const auto plain = accessories();
    robot().playTo(SCENE_PINGFEN);
    jumpTo(SCENE_ZHUANGBAN);
    EXPECT_EQ(accessories(), plain);
}

TEST_F(DressUpTest, TheToolOfTheOpenListLeavesItAsItIs) {
    open("wazi");
    pick(11);
    // A rebuilt list would hold another icon, and a list scrolled elsewhere would show this one in
    // another place, so both are compared below.
    const auto icon = list().getIcons()[11];
    const Vec2 place = Game::centerOf(*icon);

    game().press(Game::centerOf(tool("tool1/wazi")));
    game().wait(1);
    game().release();
    game().wait(1);
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(list().getIcons()[11], icon);
    EXPECT_NEAR((Game::centerOf(*icon) - place).length(), 0, 1);
}

TEST_F(DressUpTest, ATouchElsewhereClosesTheListAndItsToolBringsItBackEvenOnItsWayOut) {
    for (const float pause : {1.f, 0.2f}) {
        open("wazi");
        game().tap({200, 700});
        game().wait(pause);
        // After 1 s the list is gone, after 0.2 s it is still on its way out. The 0.6 only tells
        // the two turns apart.
        EXPECT_EQ(list().isVisible(), pause < 0.6f);
        open("wazi");
        EXPECT_TRUE(list().isVisible());
        EXPECT_EQ(list().position(), Vec2{});
    }
}

TEST_F(DressUpTest, OnlyTheLastToolRocksAndTheArrowsSlideTheRow) {
    open("wazi");
    open("xiezi");
    // Opening the second list must stop the first tool and leave it upright.
    EXPECT_EQ(tool("tool1/wazi").rotation(), 0);
    EXPECT_TRUE(tool("tool1/xiezi").hasActions());

    // The order matters: the row goes to -200 first and then back to 0, and the arrow just used
    // hides.
    for (const auto& [arrow, height] : {std::pair{"tool2/xia", -200}, {"tool2/shang", 0}}) {
        game().tap(tool(arrow));
        game().wait(0.3f);
        EXPECT_EQ(tool("tool1").position().y, height);
        EXPECT_FALSE(tool(arrow).isVisible());
    }
}

}  // namespace
}  // namespace boutique
