#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// A view that drags things. What follows the finger is a copy on the effect layer; the drop node stays
/// behind. A scene change or the view's removal ends the drag, and the view then hears no more of its touch.
class DropView : public BaseView {
public:
    /// The source of the drag. A subclass sets it before `onDropBegin`; it is cleared when the copy has gone.
    [[nodiscard]] engine::Node* getDropNode() const { return dropNode_.get(); }
    void setDropNode(engine::Node* node) { dropNode_ = node; }
    /// The copy, until it has flown back.
    [[nodiscard]] engine::Sprite* getDropingView() const { return dropingView_.get(); }
    void setDropingView(engine::Sprite* copy) { dropingView_ = copy; }

    /// Pops the copy up under the finger: the picture, or without one the drop node's likeness.
    void onDropBegin(const engine::Touch& touch, const std::string& picture, bool keepSourceVisible,
                     float rotation, float scaleFactor, bool withStreak);
    void onDropMove(const engine::Touch& touch);
    /// The copy flies back to the drop node, or off the screen when that is at opacity 0.
    void onDropEnd(const engine::Touch& touch);

    /// The likeness of one node, without its children.
    [[nodiscard]] static engine::NodePtr addReaderDropView(const engine::Node& node);

protected:
    void onExit() override;
    [[nodiscard]] bool isDropNode(std::string_view name) const {
        return dropNode_ && dropNode_->name() == name;
    }
    /// True while there is a drop node, and its copy can be seen.
    [[nodiscard]] bool isDragShown() const { return dropNode_ && dropingView_ && dropingView_->isVisible(); }
    /// The world point that lies these fractions of the copy's present size away from the finger.
    [[nodiscard]] engine::Vec2 pointOnDragCopy(const engine::Touch& touch, engine::Vec2 fractions) const;

private:
    class DragCopy;

    void copyLikeness(const engine::Node& source, engine::Sprite& copy) const;
    void letGo();
    void onCopyGone();

    engine::Weak<engine::Node> dropNode_;
    engine::Weak<engine::Sprite> dropingView_;
    engine::Weak<engine::Node> dropStreak;
    /// From `onDropBegin` until the finger lets go.
    bool isHeld_ = false;
};

}  // namespace boutique
