/*
 * Puts the map view alone into the main layer and checks its six stages: they pulse one after
 * another until a tap chooses one. The choice is read from DiTuManager, and the zoom is checked by
 * how points on the map move on the screen.
 */
#include "engine/scene/ParticleSystem.h"
#include "scenes/map/DiTuView.h"
#include "shell/Layers.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

class Map : public GameTest {
protected:
    Map() {
        launch(kWindows[2]);
        jumpTo(SCENE_HOME);
        MainLayer::getInstance().removeAllChildren();
        map_ = &MainLayer::getInstance().emplace<DiTuView>();
    }

    [[nodiscard]] Node& house(int number) const { return *map_->ui().findByTag(number, "step"); }
    static int chosen() { return DiTuManager::getInstance().getCurrentMap(); }

    // Points at a node held by the main layer, which this class must not delete.
    DiTuView* map_;
};

TEST_F(Map, TheStagesPulseInTurnRoundAfterRound) {
    // Reaches the first peak; each further one follows after two seconds, so turn 3 is checked at
    // 15.5 seconds.
    game().wait(10.9f + 0.6f);
    for (int turn = 1; turn <= 6; ++turn) {
        for (int number = 1; number <= 6; ++number) {
            EXPECT_NEAR(house(number).scale().x, number == turn ? 1.1f : 1, 0.001f) << turn << ' ' << number;
        }
        game().wait(2);
    }
}

TEST_F(Map, ATapChoosesAStageForGoodAndZoomsAboutIt) {
    game().drag(Game::centerOf(house(2)), Game::centerOf(house(3)));
    EXPECT_EQ(chosen(), 1);

    const Vec2 point = house(4).worldPosition();
    // Remembers which spot of the backdrop lies under the house, to prove below that both grow
    // about the same point.
    const Vec2 grass = map_->backdrop().toLocal(point);
    const float before = map_->backdrop().scale().x;
    game().tap(house(4));
    game().wait(0.6f);
    EXPECT_EQ(chosen(), 4);
    EXPECT_FLOAT_EQ(map_->ui().scale().x, 1.2f * smallScale());
    EXPECT_FLOAT_EQ(map_->backdrop().scale().x, 1.2f * before);
    EXPECT_LT((house(4).worldPosition() - point).length(), 0.1f);
    EXPECT_LT((map_->backdrop().toWorld(grass) - point).length(), 0.1f);
    const auto* burst = Game::find<ParticleSystem>(EffectLayer::getInstance());
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->path(), "particle/guanka/particle_guanka.plist");

    game().tap(house(3));
    EXPECT_EQ(chosen(), 4);
    EXPECT_FALSE(house(3).hasActions());
}

}  // namespace
}  // namespace boutique
