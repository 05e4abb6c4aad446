/*
 * Shows the games as a scrolling grid whose rows are built as they come near. onRun() loads the
 * layouts and hands the content to a scroller; the list is then polled each second until it holds
 * games, after which the grid is sized and each scroll adds, shows or hides rows. A touch goes to
 * the back button or else to the scroller, and the view makes itself the click node to mark the
 * second case.
 */
#include "promotion/games/NXAppView.h"

#include "promotion/client/NXAppManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kAppsInRow = 4;
constexpr float kRowHeight = 200;

/// The middle of a row, in the grid's space.
float rowY(int row) {
    return -(row + 0.5f) * kRowHeight;
}

/// A release within 20 points of where the touch began, across and down, is a tap and not a drag.
bool isTap(Vec2 start, Vec2 end) {
    constexpr float kSlack = 20;
    const Vec2 travel = end - start;
    return std::abs(travel.x) <= kSlack && std::abs(travel.y) <= kSlack;
}

}  // namespace

void NXAppView::onRun() {
    addGrayLayer();
    NXAppManager::getInstance().onClickAppHttp();
    loadBackdrop(promotion::asset("nxad_app_bj.csb"), kShortDesignSize);

    NodePtr content = promotion::loadLayout("nxad_app.csb", ALIGN_CENTER_TOP, SCALE_SMALL);
    if (promotion::isChinese()) content->sprite("biaoti").setPicture(promotion::asset("moregames_z.png"));

    Node& backBar = add(promotion::loadLayout("nxad_app_fanhui.csb", ALIGN_LEFT_TOP, SCALE_SMALL), 2);
    backBar.setName("fanhui");
    backBar.setY(backBar.position().y - topInset());

    addScroll(std::move(content));
    addComeAction();
}

void NXAppView::addScroll(NodePtr content) {
    // Must come before the move below, which leaves `content` null; the later calls of ui() need
    // this node.
    setUINode(content.get());
    scroll_ = &emplace<PageScroll>(windowSize().height - topInset(), std::move(content));
    scroll_->whenScrolled = [this] { addNearRows(); };
    decodeApp();
}

void NXAppView::decodeApp() {
    if (pollAppList()) return addIcon();
    runAfter(1, [this] { decodeApp(); });
}

void NXAppView::addIcon() {
    // Rounds up: 9 games give 8 / 4 + 1 = 3 rows, and 8 games give 7 / 4 + 1 = 2. The list isn't
    // empty here, as pollAppList() has just said so.
    rowCount_ = (static_cast<int>(NXAppManager::getInstance().apps.size()) - 1) / kAppsInRow + 1;
    const float bottom = ui().child("app").toWorld({0, rowY(rowCount_ - 1) - 120}).y - 20;
    scroll_->openAtTop(ui().worldBox().top() - bottom);
    addNearRows();
}

void NXAppView::addNearRows() {
    Node& grid = ui().child("app");
    const Rect sight = scroll_->worldBox();
    const float top = grid.toLocal({sight.origin.x, sight.top()}).y;
    const float bottom = grid.toLocal(sight.origin).y;
    const float reach = 2 * (top - bottom);
    // Row k reaches from -200 k down to -200 (k + 1) in the grid.
    const auto toRow = [this](float row) {
        // Limited while still a float, because casting one that is out of int's range is
        // undefined. Before the list has come rowCount_ is 0, which makes `last` -1, so a scroll
        // builds nothing.
        return row > -1 ? static_cast<int>(std::min(row, static_cast<float>(rowCount_))) : -1;
    };
    // With sight from -3000 down to -3800, reach is 1600: `first` is 1400 / 200 - 1 = 6, and
    // `last` is 5400 / 200 = 27, or the final row of a shorter grid.
    const int first = toRow(std::ceil(-(top + reach) / kRowHeight) - 1);
    const int last = std::min(toRow(std::floor((reach - bottom) / kRowHeight)), rowCount_ - 1);

    const NXAppManager& manager = NXAppManager::getInstance();
    NodeList rows = grid.children();
    // While the list is on its way again, the rows that are missing wait for the next move.
    while (static_cast<int>(rows.size()) <= last && manager.loaded && !manager.apps.empty()) {
        // Rows are appended in order and without gaps, so their count is the next row's index; row
        // 2 takes its games from index 8 on.
        const int index = static_cast<int>(rows.size());
        Node& shelf = grid.add(promotion::loadLayout("nxad_app_icon.csb", ALIGN_NONE, SCALE_NONE));
        shelf.setY(rowY(index));
        addApp(shelf.child("app"), false, kAppsInRow * index);
        rows.emplace_back(shelf);
    }
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        rows[index].get().setVisible(index >= first && index <= last);
    }
}

bool NXAppView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    if (promotion::isStanding(*this) && !pickClickNode({child("fanhui/fanhui")}, touch)) {
        scroll_->onTouchBegan(touch);
        touchStart = touch.location;
        setClickNode(this);
    }
    return true;
}

void NXAppView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == this) scroll_->onTouchMoved(touch);
}

void NXAppView::onTouchEnded(const Touch& touch) {
    if (getClickNode() == this) {
        scroll_->onTouchEnded(touch);
        if (isTap(touchStart, touch.location)) openAppAt(touch.location);
    } else if (Node* backButton = getClickNode()) {
        promotion::playTap();
        promotion::bounce(*backButton);
        addExitAction();
    }
}

void NXAppView::openAppAt(Vec2 point) const {
    for (const Node& row : ui().child("app").children()) {
        if (const Node* slot = slotAt(row.child("app"), point)) {
            promotion::playTap();
            return openApp(*slot);
        }
    }
}

}  // namespace boutique
