#pragma once

#include "framework/views/DropView.h"

namespace boutique {

enum TOOL_DROP_TYPE : int {
    TOOL_DROP_TYPE_TOUCH = 1,  ///< a drag starts as the finger comes down
    TOOL_DROP_TYPE_PULL,       ///< a drag starts when the tool has been pulled out of the tray
};

/// The direction that a tray moves in.
enum TOOL_COME_ROTAION : int {
    TOOL_COME_ROTAION_LEFT = 1,
    TOOL_COME_ROTAION_RIGHT,
    TOOL_COME_ROTAION_DOWN,
    TOOL_COME_ROTAION_UP,
};

/// Where a tool belongs.
struct TOOLPOSITION {
    std::string name;  ///< its group's name, then its own
    int tag;
    engine::Vec2 position;
    float rotation;
};

/// A tray of tools: the grandchildren of "tool" under the UI node. It tells a tap from a drag.
/// "noclick" is decoration and "yingzi" a shadow. Two tools whose names end in "kai" (open) and "guan"
/// (closed) are the two looks of a box.
class ToolView : public DropView {
public:
    [[nodiscard]] TOOL_DROP_TYPE getDropType() const { return dropType_; }
    void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
    /// A vertical tray's tools are pulled out to the left, the others' upwards.
    [[nodiscard]] bool getIsVertical() const { return isVertical_; }
    void setIsVertical(bool vertical) { isVertical_ = vertical; }

    /// Puts every tool back, and closes the boxes.
    void initTool();
    /// Opens the box that this closed look belongs to, and closes all others; any other node closes them all.
    void onDecodeHeZiState(const engine::Node* box);

    void addComeAction(TOOL_COME_ROTAION direction, bool blockTouches);
    void addExitAction(TOOL_COME_ROTAION direction, bool hideAtEnd);

    // Ways to mark the tapped tool.
    void onToolClickShake();
    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    // Marks the dragged tool, and puts it back.
    void onToolClickDropMove();
    void onToolClickDropMoveEnd();
    void onForeverJumpTool(std::string_view name, bool reset);
    /// The node's children slide in one after another.
    void addTanChuBtn(engine::Node& node);

protected:
    /// Asks the tray to drag the click node; true when it has begun to. The rest of that touch then goes to
    /// `onToolDropMoved` and `onToolDropEnded`.
    virtual bool onToolDropBegan(const engine::Touch&) { return false; }
    virtual void onToolDropMoved(const engine::Touch&) {}
    virtual void onToolDropEnded(const engine::Touch&) {}
    /// The click node was tapped.
    virtual void onToolClick(const engine::Touch&) {}
    virtual void onCloseHeZi(const std::string& /*boxId*/) {}

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Of all groups, in child order.
    [[nodiscard]] engine::NodeList tools() const;
    /// The tool that a touch at this world point picks, or null.
    [[nodiscard]] engine::Node* toolAt(engine::Vec2 point) const;

    engine::Vec2 touchStart;
    std::string openBox;

private:
    void tryToDrag(const engine::Touch& touch);
    [[nodiscard]] bool isRecordOf(const TOOLPOSITION& record, const engine::Node& tool) const;

    std::vector<TOOLPOSITION> toolPositions;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_TYPE_PULL;
    bool isVertical_ = false;
};

}  // namespace boutique
