#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"

namespace engine {

class Node;
class Renderer;
class Sprite;

using NodePtr = std::shared_ptr<Node>;
/// A snapshot, so the tree may change while it is walked: `for (Node& child : node.children())`.
using NodeList = std::vector<std::reference_wrapper<Node>>;

/// The anchor of a node that is placed by its middle.
constexpr Vec2 kCenter{0.5f, 0.5f};

/// How a node appears in the world, its ancestors included.
struct Appearance {
    Transform toWorld;
    float opacity = 1;
};

/// Makes a node and runs its `init`. Every node is made this way.
template <class T, class... Arguments>
[[nodiscard]] std::shared_ptr<T> create(Arguments&&... arguments) {
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    node->init();
    return node;
}

/// An element of the scene tree. A parent owns its children, whose origin is its bottom-left corner.
/// A removed node lives until the frame is over, so a callback may remove whatever it likes.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The second step of construction, where virtual calls and weak references already work.
    virtual void init() {}
    /// How many nodes exist, for leak checks.
    [[nodiscard]] static int liveCount();

    // The tree

    /// Children are kept and drawn by z, then by arrival; a negative z lies behind the parent.
    /// A node that has a parent already is moved here.
    template <class T>
    T& add(std::shared_ptr<T> child, int z = 0) {
        adopt(child, z);
        return *child;
    }
    /// Creates a child and adds it at z 0.
    template <class T, class... Arguments>
    T& emplace(Arguments&&... arguments) {
        return add(create<T>(std::forward<Arguments>(arguments)...));
    }

    /// Also stops the actions of the whole subtree.
    void removeFromParent();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);
    void removeChildren(std::string_view name);
    void removeAllChildren();

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] NodeList children() const;
    [[nodiscard]] NodeList children(std::string_view name) const;

    /// The descendant at a slash path, taking the first child of each name; null when there is none.
    [[nodiscard]] Node* find(std::string_view path) const;
    /// The first child with that tag (and that name, if one is given); null when there is none.
    [[nodiscard]] Node* findByTag(int tag, std::string_view name = {}) const;

    /// A descendant that must exist. If it does not, that is reported, and a stand-in off the stage is
    /// returned.
    template <class T = Node>
    [[nodiscard]] T& child(std::string_view path) const {
        return require<T>(find(path), path);
    }
    template <class T = Node>
    [[nodiscard]] T& firstChild() const {
        return require<T>(children_.empty() ? nullptr : children_.front().get(), "(first child)");
    }
    [[nodiscard]] Sprite& sprite(std::string_view path) const;

    [[nodiscard]] bool isOnStage() const { return onStage_; }

    // Properties

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int z() const { return z_; }
    /// Puts the node on top of its siblings of that z.
    void setZ(int z);

    /// Where the anchor lies in the parent's space.
    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// The point that the node is placed by, and turns and grows about, in fractions of its size.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The node's own, 0 to 255. It shows multiplied by that of its ancestors.
    [[nodiscard]] int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// True when neither the node nor any ancestor is hidden.
    [[nodiscard]] bool isShown() const;

    // Spaces

    [[nodiscard]] Transform toParentTransform() const;
    [[nodiscard]] Transform toWorldTransform() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const { return toWorldTransform()(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse()(world); }
    /// A point of the world in the space that `position` is given in.
    [[nodiscard]] Vec2 toParentSpace(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }
    [[nodiscard]] Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The node's own size in the parent's space, without its children.
    [[nodiscard]] Rect box() const { return toParentTransform()(Rect{{}, size_}); }
    [[nodiscard]] Rect worldBox() const { return toWorldTransform()(Rect{{}, size_}); }
    /// True when the point of the world lies in `box()`. Nothing lies in a node shown at scale 0.
    [[nodiscard]] bool covers(Vec2 world) const;

    // Actions

    /// The action waits until the node is on stage, and goes on while it is hidden.
    void run(Action action);
    void runAfter(float seconds, std::function<void()> callback);
    void stopActions();
    void stopActions(int tag);
    [[nodiscard]] bool hasActions() const;

    /// Draws the node and its children.
    void render(Renderer& renderer, const Appearance& parent);

protected:
    /// The node has become part of the running scene; its children follow.
    virtual void onEnter() {}
    /// The node and its children have left the running scene.
    virtual void onExit() {}
    /// Called in every frame on stage, after the actions, once `enableUpdates` has been called.
    virtual void update(float /*seconds*/) {}
    void enableUpdates() { wantsUpdates_ = true; }

    /// Draws the node itself.
    virtual void draw(Renderer&, const Appearance&) {}
    /// Draws the node between its children.
    virtual void drawWithChildren(Renderer& renderer, const Appearance& own);

private:
    friend class Stage;

    template <class T>
    struct StandIn {
        std::shared_ptr<T> node = create<T>();
    };

    template <class T>
    T& require(Node* found, std::string_view path) const {
        if (T* node = dynamic_cast<T*>(found)) return *node;
        reportMissing(path);
        return *singleton<StandIn<T>>().node;
    }

    void reportMissing(std::string_view path) const;
    void adopt(NodePtr child, int z);
    void insert(NodePtr child);
    void enter();
    void leave();
    void stopSubtree();

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::string name_;
    int tag_ = 0;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int opacity_ = 255;
    bool visible_ = true;
    bool onStage_ = false;
    bool wantsUpdates_ = false;
};

/// The node and all that it holds, in the order that they are drawn: behind its parent those of negative z,
/// then the parent, then the rest. Listeners of the scene graph are asked for touches in the opposite order.
[[nodiscard]] std::vector<const Node*> inDrawingOrder(const Node& root);

/// Points at a node without owning it, and turns null when the node is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : node_(node) {
        if (node) alive_ = node->weak_from_this();
    }

    [[nodiscard]] T* get() const { return alive_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const Node> alive_;
};

}  // namespace engine
