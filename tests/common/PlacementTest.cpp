/*
 * Places one scene file in a window by pairs of alignment and scale rules, and compares the box
 * that it gets with one worked out beforehand.
 */
#include "common/ReaderManager.h"
#include "support/GameTest.h"

namespace boutique {

using namespace engine;

namespace {

using PlacementTest = GameTest;

TEST_F(PlacementTest, SceneFilesAreScaledAndAlignedByTheirRules) {
    // So the design is 680 by 1210. The big scale takes the larger ratio: 1210 × 2.5 = 3025, which
    // is 605 too tall, and centring puts half of that below the window, at -302.5. The small one
    // takes 2 and leaves 1700 - 1360 = 340 across, 170 on each side.
    launch({.window = {1700, 2420}});  // 2.5 designs across, 2 down
    const struct {
        ALIGNTYPE align;
        SCALETYPE scale;
        Rect box;
    } cases[] = {
        {ALIGN_NONE, SCALE_NONE, {{0, 0}, {680, 1210}}},
        {ALIGN_CENTER, SCALE_BIG, {{0, -302.5f}, {1700, 3025}}},
        {ALIGN_CENTER, SCALE_SMALL, {{170, 0}, {1360, 2420}}},
        {ALIGN_CENTER, SCALE_FULL, {{0, 0}, {1700, 2420}}},
        {ALIGN_CENTER_BOTTOM, SCALE_FULL_X, {{0, 0}, {1700, 3025}}},
        {ALIGN_RIGHT_CENTER, SCALE_FULL_Y, {{340, 0}, {1360, 2420}}},
        {ALIGN_LEFT_TOP, SCALE_NONE, {{0, 1210}, {680, 1210}}},
        {ALIGN_LEFT_CENTER, SCALE_NONE, {{0, 605}, {680, 1210}}},
        {ALIGN_CENTER_TOP, SCALE_NONE, {{510, 1210}, {680, 1210}}},
        {ALIGN_RIGHT_BOTTOM, SCALE_NONE, {{1020, 0}, {680, 1210}}},
        {ALIGN_RIGHT_TOP, SCALE_NONE, {{1020, 1210}, {680, 1210}}},
        {static_cast<ALIGNTYPE>(42), static_cast<SCALETYPE>(42), {{0, 0}, {680, 1210}}},
    };
    for (const auto& [align, scale, box] : cases) {
        const Rect placed = ReaderManager::getNodeFromStudio("t_csb/list.csb", align, scale)->box();
        EXPECT_TRUE(placed.origin == box.origin && placed.size == box.size) << align << ", " << scale;
    }
}

}  // namespace
}  // namespace boutique
