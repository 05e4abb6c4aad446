#include "promotion/games/NXAppView.h"

#include "promotion/client/NXAppManager.h"

namespace boutique {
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
    setUINode(content.get());
    scroll_ = &emplace<PageScroll>(windowSize().height - topInset(), std::move(content));
    decodeApp();
}

void NXAppView::decodeApp() {
    if (pollAppList()) return addIcon();
    runAfter(1, [this] { decodeApp(); });
}

void NXAppView::addIcon() {
    Node& grid = ui().child("app");
    const int lastRow = (static_cast<int>(NXAppManager::getInstance().apps.size()) - 1) / kAppsInRow;
    for (int row = 0; row <= lastRow; ++row) {
        Node& shelf = grid.add(promotion::loadLayout("nxad_app_icon.csb", ALIGN_NONE, SCALE_NONE));
        shelf.setY(rowY(row));
        addApp(shelf.child("app"), false, kAppsInRow * row);
    }
    const float bottom = grid.toWorld({0, rowY(lastRow) - 120}).y - 20;
    scroll_->openAtTop(ui().worldBox().top() - bottom);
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
