/*
 * Drives a table with a simulated finger and checks when a touch is a tap, a drag or a fling. The
 * fixture is the table's own source and collects the tapped cells in tapped_. The offset is
 * smallest at the top of the table and grows towards maxOffset() at its bottom; a finger moving up
 * adds to it.
 */
#include "Fixture.h"
#include "engine/widgets/TableView.h"

namespace engine {
namespace {

using namespace testing;

/// A vertical table of 100 × 100 in the stage's corner, with ten cells 50 high.
class Tables : public EngineTest, public TableSource {
protected:
    // Done in the body, when the members exist and the table can ask this class for its cells.
    Tables() { table_.reloadData(); }

    int numberOfCellsInTableView(const TableView&) const override { return 10; }
    Size tableCellSizeForIndex(const TableView&, int) const override { return {100, 50}; }
    NodePtr tableCellAtIndex(TableView&, int) override { return create<Node>(); }
    void tableCellTouched(TableView&, int index) override { tapped_.push_back(index); }

    /// Moves a finger at an even speed, and leaves it down.
    void drag(float fromY, float toY, double seconds = 0.1) {
        // Time passes between the moves, since a fling depends on the finger's speed.
        constexpr int kSteps = 6;
        input().press(0, {50, fromY});
        for (int step = 1; step <= kSteps; ++step) {
            input().move(0, {50, std::lerp(fromY, toY, static_cast<float>(step) / kSteps)});
            play(seconds / kSteps);
        }
    }

    Node& holder_ = scene().emplace<Node>();
    TableView& table_ = holder_.emplace<TableView>(*this, Size{100, 100}, Axis::vertical);
    TouchListener forwarding_{table_, table_};
    std::vector<int> tapped_;
};

TEST_F(Tables, OpenAtTheTopAndTapTheCellUnderAWobblingFinger) {
    EXPECT_EQ(table_.offset(), table_.minOffset());
    tap({50, 75});
    // 5 units are still a tap, here on cell 1, which reaches from 0 to 50.
    drag(25, 30);
    input().release(0, {50, 30});

    table_.animateOffset(table_.maxOffset(), 1);
    play(1);
    holder_.setScale(0.5f);
    // At half size (25, 10) is (50, 20) in the table, on the last cell.
    tap({25, 10});
    EXPECT_THAT(tapped_, ElementsAre(0, 1, 9));
}

TEST_F(Tables, NeverTapAfterAScrollOutsideTheirAreaOrWhileHidden) {
    drag(10, 90);
    // Back where it began, it is still no tap: the way counts, not where it ends.
    input().move(0, {50, 10});
    input().release(0, {50, 10});

    table_.setOffset(-200);
    tap({50, 150});  // on a cell that is clipped away

    input().press(0, {50, 50});
    input().cancelAll();
    holder_.setVisible(false);
    tap({50, 50});
    EXPECT_THAT(tapped_, IsEmpty());
}

TEST_F(Tables, GlideOnAfterAFlingButNotAfterTheFingerHasRested) {
    drag(10, 70);
    play(1);
    input().release(0, {50, 70});
    const float rested = table_.offset();
    play(1);
    EXPECT_EQ(table_.offset(), rested);

    drag(10, 70);
    input().release(0, {50, 70});
    const float released = table_.offset();
    play(5);
    EXPECT_THAT(table_.offset(), AllOf(Gt(released + 50), Le(table_.maxOffset())));
}

TEST_F(Tables, GiveAtTheirEndsAndSpringBack) {
    drag(90, 10);
    // The finger pulls 80 beyond the end, and the table gives less than half of that.
    EXPECT_THAT(table_.offset(), AllOf(Lt(table_.minOffset()), Gt(table_.minOffset() - 40)));
    input().release(0, {50, 10});
    play(2);
    EXPECT_EQ(table_.offset(), table_.minOffset());
}

TEST_F(Tables, WithoutBounceNeitherADragNorAFlingPassesTheEnds) {
    table_.setBounces(false);
    drag(90, 10);
    EXPECT_EQ(table_.offset(), table_.minOffset());
    input().release(0, {50, 10});

    table_.setOffset(-100);
    drag(10, 90, 0.05);
    input().release(0, {50, 90});
    for (int frame = 0; frame < 60; ++frame) {
        // One frame at a time, so that an end passed for a single frame is caught too.
        stage().advance(stage().frameInterval());
        ASSERT_LE(table_.offset(), table_.maxOffset());
    }
    EXPECT_EQ(table_.offset(), table_.maxOffset());
}

}  // namespace
}  // namespace engine
