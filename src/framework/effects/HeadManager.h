#pragma once

#include "common/Design.h"

namespace boutique {

/// The point of its target that a hint points at.
enum HEADPOSITION : int {
    HEADPOSITION_NODE = 1,
    HEADPOSITION_LEFTBOTTOM = 4,
    HEADPOSITION_RIGHT = 6,
    HEADPOSITION_CENTER = 8,
};

/// The hands and marks that show a child what to do. They live on the effect layer; points are in the world.
class HeadManager : public engine::Singleton<HeadManager> {
public:
    /// A tapping hand, in place of all other hints.
    void addClickHead(const engine::Node& target, HEADPOSITION where);
    void removeClickHead();

    /// A hand that shows a drag, again and again. Set to opacity 1, it hides until its next run.
    void addMoveHead(const engine::Node& from, const engine::Node& to);
    void addMoveHead(const engine::Node& from, engine::Vec2 to);
    void addMoveHead(engine::Vec2 from, engine::Vec2 to);
    /// A hand that follows a path, in place of the other dragging hands.
    void addMoveHead(const std::vector<engine::Vec2>& path);
    void setMoveHeadVisible(bool visible);
    void removeMoveHead();

    /// A bobbing mark: at the node's position for HEADPOSITION_NODE, else at its centre.
    void addGuideHead(const engine::Node& target, HEADPOSITION where);
    /// A ring of twinkles.
    void addParticleGuideHead(const engine::Node& target, float scaleFactor);
    /// A turning mark.
    void addXuanZhuanGuideHead(const engine::Node& target);
    /// Removes all three kinds of mark.
    void removeGuideHead();
    /// Removes the first mark made for a node of this one's tag.
    void removeGuideHead(const engine::Node& target);

    /// A hand that circles the node.
    void addCircleHead(const engine::Node& target);
    void removeCircleHead();
};

}  // namespace boutique
