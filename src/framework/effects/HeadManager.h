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
class HeadManager : public Singleton<HeadManager> {
public:
    /// A tapping hand, in place of all other hints.
    void addClickHead(const Node& target, HEADPOSITION where);
    void removeClickHead();

    /// A hand that shows a drag, again and again. Set to opacity 1, it hides until its next run.
    void addMoveHead(const Node& from, const Node& to);
    void addMoveHead(const Node& from, Vec2 to);
    void addMoveHead(Vec2 from, Vec2 to);
    /// A hand that follows a path, in place of the other dragging hands.
    void addMoveHead(const std::vector<Vec2>& path);
    void setMoveHeadVisible(bool visible);
    void removeMoveHead();

    /// A bobbing mark: at the node's position for HEADPOSITION_NODE, else at its centre.
    void addGuideHead(const Node& target, HEADPOSITION where);
    /// A ring of twinkles.
    void addParticleGuideHead(const Node& target, float scaleFactor);
    /// A turning mark.
    void addXuanZhuanGuideHead(const Node& target);
    /// Removes all three kinds of mark.
    void removeGuideHead();
    /// Removes the first mark made for a node of this one's tag.
    void removeGuideHead(const Node& target);

    /// A hand that circles the node.
    void addCircleHead(const Node& target);
    void removeCircleHead();
};

}  // namespace boutique
