/*
 * Runs the accessory tray: a tap on a tool is matched by node name to a list, which the parent
 * view opens, and a tap on an arrow slides the row. listAt uses the same name table, so the list
 * view can ask which tool lies under a touch.
 */
#include "scenes/dressup/ZhuangBanToolView.h"

#include "framework/effects/EffectManager.h"
#include "scenes/dressup/ZhuangBanView.h"

namespace boutique {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, ZHUANGBAN_LIST> kListOfTool[] = {
    {"shoutao", ZHUANGBAN_SHOUTAO}, {"shouchi", ZHUANGBAN_SHOUCHI}, {"toushi", ZHUANGBAN_TOUSHI},
    {"wazi", ZHUANGBAN_WAZI},       {"xiezi", ZHUANGBAN_XIEZI},
};

// No tool at all, or a node outside the table such as an arrow, gives ZHUANGBAN_NONE.
ZHUANGBAN_LIST listOf(const Node* tool) {
    for (const auto& [name, list] : kListOfTool) {
        if (tool && tool->name() == name) return list;
    }
    return ZHUANGBAN_NONE;
}

}  // namespace

void ZhuangBanToolView::onRun() {
    loadUI("t_csb/huanzhuang_ui.csb", ALIGN_CENTER_BOTTOM, SCALE_SMALL);
    // The row starts in its upper position, so only the down arrow is of use.
    upArrow().setVisible(false);
    EffectManager::getInstance().playScale(upArrow(), 0.5f, 0.5f);
    EffectManager::getInstance().playScale(downArrow(), 0.5f, 0.5f);
}

ZHUANGBAN_LIST ZhuangBanToolView::listAt(Vec2 point) const {
    return listOf(toolAt(point));
}

void ZhuangBanToolView::onToolClick(const Touch&) {
    // Stopping a shake halfway would leave a tool tilted, so each one is also turned upright.
    for (Node& tool : row().children()) {
        tool.stopActions();
        tool.setRotation(0);
    }
    if (const ZHUANGBAN_LIST list = listOf(getClickNode()); list != ZHUANGBAN_NONE) {
        onToolClickShake();
        static_cast<ZhuangBanView&>(*parent()).addList(list);
    } else if (isClickNode("shang")) {
        addShang();
    } else if (isClickNode("xia")) {
        addXia();
    }
}

void ZhuangBanToolView::addShang() {
    slideRow(true);
}

void ZhuangBanToolView::addXia() {
    slideRow(false);
}

void ZhuangBanToolView::slideRow(bool up) {
    // Only the arrow that leads to the other position shows.
    upArrow().setVisible(!up);
    downArrow().setVisible(up);
    row().stopActions();
    // The targets are absolute, 0 for up and -200 for down, so a slide that interrupts another
    // still ends in the right place.
    row().run(moveTo(0.3f, {0, up ? 0.f : -200.f}));
}

}  // namespace boutique
