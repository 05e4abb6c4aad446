/*
 * Keeps the scene tree: ownership and order of children, entering and leaving the stage,
 * transforms, actions and drawing. Parents own children through shared pointers, while `parent_`
 * is a plain pointer that has to be reset whenever the link ends. Children stay sorted by z, which
 * both insertion and drawing rely on. Handlers may change the tree, so walks that call them use
 * snapshots and check each child's parent again.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/core/Report.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Opacity 1 is how the game keeps a node touchable but unseen; drawing it would be wasted.
constexpr float kFaintestDrawn = 1.5f / 255;

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    stopActions();
    // A child that is also held elsewhere outlives this node, and its plain `parent_` would
    // dangle.
    for (const NodePtr& child : children_) {
        child->parent_ = nullptr;
    }
}

int Node::liveCount() {
    return liveNodes;
}

// Moving a node from another parent is a full removal first, so its running actions stop and
// `onExit` is called if it was on stage. It enters only once it is linked, so `onEnter` can
// already see its parent.
void Node::adopt(NodePtr child, int z) {
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    insert(child);
    if (onStage_) child->enter();
}

void Node::insert(NodePtr child) {
    // The upper bound places a child after its equals: z 0 added to -1, 0, 0, 2 lands just before
    // the 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // Holds the node while the parent's list, perhaps its only owner, lets go of it.
    const NodePtr self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insert(self);
}

void Node::removeFromParent() {
    if (!parent_) return;
    const NodePtr self = shared_from_this();
    stage().keepUntilFrameEnds(self);
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    // The link is already cut here, so `onExit` sees no parent. Actions are stopped afterwards,
    // which also catches those that the exit handlers start within the subtree.
    leave();
    stopSubtree();
}

void Node::removeChild(std::string_view name) {
    if (Node* named = find(name)) named->removeFromParent();
}

void Node::removeChildren(std::string_view name) {
    for (Node& named : children(name)) {
        named.removeFromParent();
    }
}

void Node::removeAllChildren() {
    for (Node& each : children()) {
        // Removing an earlier child may, through its `onExit`, have removed or moved this one.
        if (each.parent_ == this) each.removeFromParent();
    }
}

void Node::enter() {
    if (onStage_) return;
    // Set before `onEnter`, so a child added in that handler enters at once through `adopt`; the
    // loop below then finds it on stage and does nothing.
    onStage_ = true;
    onEnter();
    for (Node& each : children()) {
        // A handler may have taken this node off the stage or moved the child away.
        if (onStage_ && each.parent_ == this) each.enter();
    }
}

void Node::leave() {
    if (!onStage_) return;
    onStage_ = false;
    for (Node& each : children()) {
        if (each.parent_ == this) each.leave();
    }
    onExit();
}

NodeList Node::children() const {
    NodeList list;
    list.reserve(children_.size());
    for (const NodePtr& each : children_) {
        list.emplace_back(*each);
    }
    return list;
}

NodeList Node::children(std::string_view name) const {
    NodeList list = children();
    std::erase_if(list, [name](const Node& each) { return each.name_ != name; });
    return list;
}

// For "a/b/c" this takes the first child "a" and asks it for "b/c". There is no backtracking: a
// second child named "a" is not tried when the first lacks the rest.
Node* Node::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto found = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
    if (found == children_.end()) return nullptr;
    return slash == path.npos ? found->get() : (*found)->find(path.substr(slash + 1));
}

Node* Node::findByTag(int tag, std::string_view name) const {
    for (const NodePtr& each : children_) {
        if (each->tag_ == tag && (name.empty() || each->name_ == name)) return each.get();
    }
    return nullptr;
}

Sprite& Node::sprite(std::string_view path) const {
    return child<Sprite>(path);
}

void Node::reportMissing(std::string_view path) const {
    report("missing node " + (name_.empty() ? "" : name_ + '/') + std::string(path));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParentTransform() const {
    Transform transform = Transform::of(position_, rotation_, scale_);
    // Shifts the origin so that the anchor lands on `position_`. For a 100 × 40 node anchored at
    // its centre, placed at (200, 100) with scale 2, the origin becomes (100, 60).
    transform.origin = transform(size_.at(anchor_) * -1);
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::covers(Vec2 world) const {
    // The collapse test comes first because `toParentSpace` inverts the ancestors' transform,
    // which has no inverse at scale 0.
    return !toWorldTransform().collapsed() && box().contains(toParentSpace(world));
}

void Node::run(Action action) {
    std::erase_if(playbacks_, [](const auto& playback) { return playback->stopped; });
    playbacks_.push_back(std::make_shared<Playback>(Playback{*this, std::move(action)}));
    stage().play(playbacks_.back());
}

void Node::runAfter(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopActions() {
    for (const auto& playback : playbacks_) {
        playback->stopped = true;
    }
    playbacks_.clear();
}

// Only marks the playbacks; the next `run` drops them from the list. Until then `hasActions` has
// to look at the flags rather than at the list's length.
void Node::stopActions(int tag) {
    for (const auto& playback : playbacks_) {
        if (playback->action.tag() == tag) playback->stopped = true;
    }
}

bool Node::hasActions() const {
    return !std::ranges::all_of(playbacks_, &Playback::stopped);
}

void Node::stopSubtree() {
    stopActions();
    for (const NodePtr& each : children_) {
        each->stopSubtree();
    }
}

void Node::render(Renderer& renderer, const Appearance& parent) {
    // Opacity 128 under a parent at 0.5 gives about 0.25. Below the threshold the whole subtree is
    // skipped, as the children could only be fainter.
    const float opacity = parent.opacity * opacity_ / 255;
    if (!visible_ || opacity < kFaintestDrawn) return;
    const Transform toWorld = parent.toWorld * toParentTransform();
    if (!toWorld.collapsed()) drawWithChildren(renderer, {toWorld, opacity});
}

void Node::drawWithChildren(Renderer& renderer, const Appearance& own) {
    // One iterator serves both loops because the children are sorted by z. It walks the live list,
    // so a `draw` override must not add or remove children here.
    auto each = children_.begin();
    for (; each != children_.end() && (*each)->z_ < 0; ++each) {
        (*each)->render(renderer, own);
    }
    draw(renderer, own);
    for (; each != children_.end(); ++each) {
        (*each)->render(renderer, own);
    }
}

namespace {

// Has to follow the same order as `drawWithChildren`. Hidden nodes are listed too, since
// visibility is not checked.
void addInDrawingOrder(const Node& node, std::vector<const Node*>& order) {
    const NodeList children = node.children();
    auto each = children.begin();
    for (; each != children.end() && each->get().z() < 0; ++each) {
        addInDrawingOrder(*each, order);
    }
    order.push_back(&node);
    for (; each != children.end(); ++each) {
        addInDrawingOrder(*each, order);
    }
}

}  // namespace

std::vector<const Node*> inDrawingOrder(const Node& root) {
    std::vector<const Node*> order;
    addInDrawingOrder(root, order);
    return order;
}

}  // namespace engine
