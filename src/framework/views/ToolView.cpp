/*
 * Tells a tap on a tray's tool from a drag, and puts tools back where they belong. Entering
 * records each tool's place, and initTool and onToolClickDropMoveEnd restore from those records. A
 * touch first picks a click node; when a drag is accepted that node is cleared, and its absence
 * sends the later moves and the end of the touch to the drag hooks. A locked tool starts no drag,
 * and its tap goes to the lock manager.
 */
#include "framework/views/ToolView.h"

#include <ranges>

#include "framework/effects/EffectManager.h"
#include "promotion/locks/RewardVideoManager.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"
#include "shell/extras/CollectionManager.h"

namespace boutique {

using namespace engine;

namespace {

/// Design units.
constexpr float kPullDistance = 60;
/// Whole window units that a tap may drift.
constexpr float kTapDrift = 50;
constexpr float kSlideSeconds = 0.5f;

// The group's name in front keeps equal names in different groups apart; isRecordOf compares the
// tag as well.
std::string recordName(const Node& tool) {
    return tool.parent()->name() + tool.name();
}

void restore(Node& tool, const TOOLPOSITION& record) {
    tool.setPosition(record.position);
    tool.setRotation(record.rotation);
}

void setShadowVisible(const Node& tool, bool visible) {
    if (Node* shadow = BaseView::getYingZi(tool)) shadow->setVisible(visible);
}

/// The id of the box, if the name is a stem, one free character and this ending.
std::optional<std::string> boxId(const std::string& name, std::string_view ending) {
    // Both looks of a box give one id: "cake_kai" and "cake_guan" both yield "cake". The size is
    // checked first so that the subtraction below cannot wrap; one character plus the ending gives
    // an empty id.
    if (name.size() <= ending.size() || !name.ends_with(ending)) return std::nullopt;
    return name.substr(0, name.size() - ending.size() - 1);
}

// The direction is that of the motion, and a tray rests at the origin. One that exits LEFT ends at
// -across; one that comes LEFT starts at +across, since addComeAction negates this offset, and
// slides to 0.
Vec2 slideOf(TOOL_COME_ROTAION direction) {
    const float across = 400 * ScreenManager::getScreenFullScaleX(kDesignSize.width);
    const float up = 400 * ScreenManager::getScreenFullScaleY(kDesignSize.height);
    switch (direction) {
    case TOOL_COME_ROTAION_LEFT: return {-across, 0};
    case TOOL_COME_ROTAION_RIGHT: return {across, 0};
    case TOOL_COME_ROTAION_DOWN: return {0, -up};
    default: return {0, up};
    }
}

}  // namespace

NodeList ToolView::tools() const {
    NodeList all;
    for (const Node& group : ui().child("tool").children()) {
        std::ranges::copy(group.children(), std::back_inserter(all));
    }
    return all;
}

void ToolView::onEnter() {
    // Replaces the PULL default and anything set before entering, so a tray that needs PULL has to
    // set it after this line.
    setDropType(TOOL_DROP_TYPE_TOUCH);
    BaseView::onEnter();
    for (Node& tool : tools()) {
        toolPositions.push_back({recordName(tool), tool.tag(), tool.position(), tool.rotation()});
        RewardVideoManager::getInstance().addNodeLock(tool, 0.2f);
    }
}

Node* ToolView::toolAt(Vec2 point) const {
    for (const Node& group : ui().child("tool").children()) {
        const NodeList members = group.children();
        // Among overlapping tools of one group the last child wins; between groups the earlier one
        // does.
        for (Node& tool : members | std::views::reverse) {
            if (tool.name() != "noclick" && tool.name() != "yingzi" && getIsClickNode(tool, point))
                return &tool;
        }
    }
    return nullptr;
}

// A touch has a click node for as long as it can become a tap, and none once it drags.
void ToolView::tryToDrag(const Touch& touch) {
    if (RewardVideoManager::getInstance().getNodeIsLock(*getClickNode())) return;
    // The click node is cleared only after the hook accepts, so the hook can still read it. A
    // refusal leaves the touch able to end as a tap, or to ask again on the next pull.
    if (onToolDropBegan(touch)) setClickNode(nullptr);
}

bool ToolView::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    setClickNode(toolAt(touch.location));
    if (!getClickNode()) return false;
    if (dropType_ == TOOL_DROP_TYPE_TOUCH) tryToDrag(touch);
    return true;
}

void ToolView::onTouchMoved(const Touch& touch) {
    if (!getClickNode()) return onToolDropMoved(touch);
    if (isClickNode("bg") || dropType_ != TOOL_DROP_TYPE_PULL) return;
    // A vertical tray counts movement to the left: from x 500 to 430 is a pull of 70, enough for
    // the 60 needed at a small scale of 1. Movement the other way is negative and does not count.
    const float pulled = isVertical_ ? touchStart.x - touch.location.x : touch.location.y - touchStart.y;
    if (pulled >= kPullDistance * smallScale()) tryToDrag(touch);
}

void ToolView::onTouchEnded(const Touch& touch) {
    if (!getClickNode()) {
        CollectionManager::getInstance().openCollect();
        onToolDropEnded(touch);
        return;
    }
    const Vec2 drift = touch.location - touchStart;
    // The longer axis decides, in whole units: a drift of 50.9 is cut to 50 and still taps, while
    // 51 does not.
    if (std::trunc(std::max(std::abs(drift.x), std::abs(drift.y))) > kTapDrift || isClickNode("bg")) return;
    SoundManager::getInstance().playEffect("click_btn.mp3");
    RewardVideoManager& locks = RewardVideoManager::getInstance();
    if (locks.getNodeIsLock(*getClickNode())) return locks.onClickNodeLock(*getClickNode(), true);
    CollectionManager::getInstance().openCollect();
    onToolClick(touch);
}

bool ToolView::isRecordOf(const TOOLPOSITION& record, const Node& tool) const {
    return record.name == recordName(tool) && record.tag == tool.tag();
}

void ToolView::initTool() {
    for (Node& tool : tools()) {
        // A move still running would carry the tool away again after its place is restored.
        tool.stopActions();
        tool.setVisible(true);
        for (const TOOLPOSITION& record : toolPositions) {
            if (isRecordOf(record, tool)) restore(tool, record);
        }
    }
    // Hides the open looks that the loop has just made visible, so it has to come last.
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(const Node* box) {
    const auto opened = box ? boxId(box->name(), "guan") : std::nullopt;
    // Closing all boxes leaves openBox at the last one opened.
    if (opened) openBox = *opened;
    for (Node& tool : tools()) {
        // A shadow is skipped here because its visibility follows that of its tool below.
        if (tool.name().size() < 4 || tool.name() == "yingzi") continue;
        // With "cake" opened, "cake_kai" shows and "cake_guan" hides. When nothing is opened, no
        // id equals the empty optional, so the open looks hide and the closed ones show.
        if (const auto id = boxId(tool.name(), "kai")) tool.setVisible(id == opened);
        if (const auto id = boxId(tool.name(), "guan")) tool.setVisible(id != opened);
        setShadowVisible(tool, tool.isVisible());
    }
}

void ToolView::addComeAction(TOOL_COME_ROTAION direction, bool blockTouches) {
    if (blockTouches) clearEvent(true);
    setVisible(true);
    stopActions();
    // Only the coordinate along its way jumps; it slides home on the other one.
    const Vec2 start = slideOf(direction) * -1;
    if (direction == TOOL_COME_ROTAION_LEFT || direction == TOOL_COME_ROTAION_RIGHT) {
        setX(start.x);
    } else {
        setY(start.y);
    }
    run(sequence(moveTo(kSlideSeconds, {}, ease::backOut), call([this, blockTouches] {
                     if (blockTouches) clearEvent(false);
                 })));
}

void ToolView::addExitAction(TOOL_COME_ROTAION direction, bool hideAtEnd) {
    // This is not undone here; addComeAction with blockTouches calls clearEvent(false) when its
    // slide ends.
    if (hideAtEnd) clearEvent(true);
    stopActions();
    Action slide = moveTo(kSlideSeconds, slideOf(direction), ease::backIn);
    run(hideAtEnd ? sequence(std::move(slide), hide()) : std::move(slide));
}

void ToolView::onToolClickShake() {
    if (Node* tool = getClickNode()) EffectManager::getInstance().playShake(*tool);
}

void ToolView::onToolClickJump() {
    Node* tool = getClickNode();
    if (!tool) return;
    EffectManager::getInstance().playJump(*tool, 1);
    if (Node* shadow = getYingZi(*tool)) {
        shadow->setVisible(false);
        shadow->run(sequence(delay(0.5f), show()));
    }
}

void ToolView::onToolClickMove() {
    Node* tool = getClickNode();
    if (!tool) return;
    // The move is relative, so every call lifts the tool by another 30 until initTool restores it.
    tool->run(moveBy(0.2f, {0, 30}));
    setShadowVisible(*tool, false);
}

void ToolView::onToolClickGray() {
    if (auto* sprite = dynamic_cast<Sprite*>(getClickNode())) sprite->setColor({100, 100, 100});
    if (getClickNode()) setShadowVisible(*getClickNode(), false);
}

void ToolView::onToolClickDropMove() {
    Node* tool = getDropNode();
    if (!tool) return;
    // The swing and the lift run side by side. The swing has no end of its own;
    // onToolClickDropMoveEnd or initTool has to stop it.
    tool->run(repeatForever(rotateTo(0.5f, -20), rotateTo(0.5f, 20)));
    tool->run(moveBy(0.2f, {0, 30}));
    setShadowVisible(*tool, false);
}

void ToolView::onToolClickDropMoveEnd() {
    Node* tool = getDropNode();
    // Without a drop node there is no telling which tool to restore, so the whole tray is reset.
    if (!tool) return initTool();
    tool->stopActions();
    const auto record =
        std::ranges::find_if(toolPositions, [&](const auto& each) { return isRecordOf(each, *tool); });
    if (record != toolPositions.end()) restore(*tool, *record);
    // A tool that was hidden in the meantime must not leave its shadow showing alone.
    if (tool->isVisible()) setShadowVisible(*tool, true);
}

void ToolView::onForeverJumpTool(std::string_view name, bool reset) {
    if (reset) initTool();
    for (Node& tool : tools()) {
        if (tool.name() != name) continue;
        tool.stopActions();
        EffectManager::getInstance().playJump(tool, 0);
        // Opacity stays at 0 even when onDecodeHeZiState makes the shadow visible again, which
        // hiding it would not survive.
        if (Node* shadow = getYingZi(tool)) shadow->setOpacity(0);
        return;
    }
}

void ToolView::addTanChuBtn(Node& node) {
    clearEvent(true);
    float wait = 0.1f;
    for (Node& button : node.children()) {
        const Vec2 home = button.position();
        button.setVisible(false);
        button.run(
            sequence(delay(wait), show(), place(home + Vec2{200, 0}), moveTo(0.5f, home, ease::backOut)));
        wait += 0.2f;
    }
    // Outlasts the last slide: three buttons start at 0.1, 0.3 and 0.5 s, the last arrives at 1.0
    // s, and wait has grown to 0.7, so events return at 1.2 s.
    runAfter(wait + 0.5f, [this] { clearEvent(false); });
}

}  // namespace boutique
