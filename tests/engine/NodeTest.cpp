/*
 * Checks the tree of nodes: its order and look-up, the mapping between a node's own space and the
 * world, hits, and how long nodes and their actions live. The tests build small trees with
 * addNamed() and move time on with play(), after which removed nodes are gone, even for a time of
 * 0.
 */
#include "Fixture.h"

namespace engine {
namespace {

using namespace testing;

class Nodes : public EngineTest {
protected:
    static Node& addNamed(Node& parent, const std::string& name, int z = 0) {
        Node& node = parent.add(create<Node>(), z);
        node.setName(name);
        return node;
    }
};

TEST_F(Nodes, ChildrenGoByZThenByArrivalAndALookUpTakesTheFirstDirectOne) {
    Node& top = addNamed(scene(), "twin", 1);
    Node& first = addNamed(scene(), "twin");
    Node& second = addNamed(scene(), "twin");
    Node& behind = addNamed(scene(), "box", -1);
    Node& inner = addNamed(behind, "twin");

    std::vector<Node*> order;
    for (Node& child : scene().children()) {
        order.push_back(&child);
    }
    EXPECT_THAT(order, ElementsAre(&behind, &first, &second, &top));
    EXPECT_EQ(scene().find("twin"), &first);
    EXPECT_EQ(scene().find("box/twin"), &inner);

    // Setting the same z again puts it behind its equals, so the second twin is now met first.
    first.setZ(0);
    EXPECT_EQ(scene().find("twin"), &second);
}

TEST_F(Nodes, AChildLiesInItsParentsCornerSpaceAndTurnsClockwise) {
    Node& parent = addNamed(scene(), "parent");
    parent.setSize({40, 20});
    parent.setAnchor(kCenter);
    parent.setPosition({100, 100});
    Node& child = addNamed(parent, "child");
    // Half of 40 × 20 away from the anchor at (100, 100) is the corner (80, 90), where the child
    // lies.
    EXPECT_THAT(child.worldPosition(), IsNear(Vec2{80, 90}));

    child.setPosition({40, 10});
    parent.setRotation(90);
    parent.setScale(2);
    // (40, 10) lies 20 right of the centre; twice that is 40, and a quarter turn clockwise points
    // it down: (100, 100 - 40).
    EXPECT_THAT(child.worldPosition(), IsNear(Vec2{100, 60}));
    EXPECT_THAT(parent.toLocal({100, 60}), IsNear(Vec2{40, 10}));
}

TEST_F(Nodes, OnlyANodesOwnBoxIsHitAndNeverAtScaleZero) {
    Node& parent = addNamed(scene(), "parent");
    Node& child = addNamed(parent, "child");
    child.setSize({10, 10});
    parent.setScale(2);
    EXPECT_TRUE(child.covers({19, 19}));
    EXPECT_FALSE(child.covers({21, 19}));
    EXPECT_FALSE(parent.covers({0, 0}));

    // A scale of 0 cannot be undone to find the point within the node, whether it is the node's
    // own or its parent's.
    parent.setScale(0);
    EXPECT_FALSE(child.covers({0, 0}));
    parent.setScale(1);
    child.setScale(0);
    EXPECT_FALSE(child.covers({0, 0}));
}

TEST_F(Nodes, AddingMovesANodeAndADyingParentLetsGoOfIt) {
    const NodePtr held = create<Node>();
    Node& before = addNamed(scene(), "before");
    const Weak<Node> after = &addNamed(scene(), "after");
    before.add(held);
    after->add(held);
    EXPECT_THAT(before.children(), IsEmpty());
    EXPECT_EQ(held->parent(), after.get());
    EXPECT_TRUE(held->isOnStage());

    after->removeFromParent();
    play(0);
    EXPECT_FALSE(after);
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_FALSE(held->isOnStage());
}

TEST_F(Nodes, ACallbackMayReplaceTheWholeSceneAndEverythingLivesUntilItReturns) {
    // Counts the old scene, whose place the new one takes, so the number is the same once view and
    // button are gone.
    const int liveBefore = Node::liveCount();
    Node& view = addNamed(scene(), "view");
    Node& button = addNamed(view, "button");
    const auto leave = [&] {
        stage().runScene(create<Node>());
        // Runs after the scene that held both has been replaced; the two must still be there to be
        // read.
        log_.push_back(view.name() + '/' + button.name());
    };
    button.run(sequence(delay(1), call(leave), call(noting("rest of the sequence"))));
    view.runAfter(1, noting("same moment, started later"));
    play(2);
    EXPECT_THAT(log_, ElementsAre("view/button"));
    EXPECT_EQ(Node::liveCount(), liveBefore);
}

TEST_F(Nodes, RemovalCancelsTheActionsOfTheSubtreeEvenIfItComesBack) {
    const NodePtr view = create<Node>();
    addNamed(scene().add(view), "child").runAfter(1, noting("late"));
    view->removeFromParent();
    scene().add(view);
    play(2);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(Nodes, AMissingNodeIsNamedAndAStandInTakesItsOrders) {
    Node& view = addNamed(scene(), "view");
    addNamed(view, "plain");
    view.child("tray/comb").setVisible(false);
    // The node exists but is no sprite, which counts as missing too.
    view.sprite("plain").setColor(kRed);
    EXPECT_THAT(takeReports(), ElementsAre("missing node view/tray/comb", "missing node view/plain"));
}

}  // namespace
}  // namespace engine
