/*
 * Describes the make-up's lists in one table and shows the one asked for. A click on an icon goes
 * through the shared choice handling first; in a brush's list, the clear icon then also resets the
 * painted part of the face.
 */
#include "scenes/makeup/HuaZhuangListView.h"

#include <utility>

#include "framework/painting/DrawManager.h"
#include "scenes/makeup/Brushes.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kBehind = ListIconView::kMarkBehind;
constexpr int kBelow = ListIconView::kMarkBelow;

// The five lists that have a brush name no SaveFaceView method, as their colour reaches the face
// by painting; the other four name one. HUAZHUANG_NONE has no row.
constexpr ListKind kKinds[] = {
    {HUAZHUANG_TOUFA, "icon_zhuangban_toufa", "t_huazhuang/ui/tf", kBelow, 1, &DataManager::setZhuangBanTouFa,
     &SaveFaceView::addHuaZhuangTouFa},
    {HUAZHUANG_MEIMAO, "icon_huazhuang_meimao", "t_huazhuang/ui/mm_", kBehind, 1,
     &DataManager::setHuaZhuangMeiMao},
    {HUAZHUANG_YANJING, "icon_huazhuang_yanjing", "t_huazhuang/ui/tk_", kBehind, 1,
     &DataManager::setHuaZhuangYanJing, &SaveFaceView::addHuaZhuangYanJing},
    {HUAZHUANG_YANYING, "icon_huazhuang_yanying", "t_huazhuang/ui/yy_", kBehind, 1,
     &DataManager::setHuaZhuangYanYing},
    {HUAZHUANG_JIEMAO, "icon_huazhuang_jiemao", "t_huazhuang/ui/jm_", kBehind, 1,
     &DataManager::setHuaZhuangJieMao},
    {HUAZHUANG_SAIHONG, "icon_huazhuang_saihong", "t_huazhuang/ui/sh_", kBehind, 1,
     &DataManager::setHuaZhuangSaiHong},
    {HUAZHUANG_KOUHONG, "icon_huazhuang_kouhong", "t_huazhuang/ui/kh_", kBehind, 1,
     &DataManager::setHuaZhuangKouHong},
    {HUAZHUANG_ERHUAN, "icon_zhuangban_erhuan", "t_huazhuang/ui/ez_", kBelow, 0,
     &DataManager::setZhuangBanErHuan, &SaveFaceView::addHuaZhuangErHuan},
    {HUAZHUANG_XIANGLIAN, "icon_zhuangban_xianglian", "t_huazhuang/ui/xl", kBelow, 0,
     &DataManager::setZhuangBanXiangLian, &SaveFaceView::addHuaZhuangXiangLian},
};

}  // namespace

void HuaZhuangListIconView::onClick(Vec2 point) {
    ChoiceListIconView::onClick(point);
    const Brush* brush = brushOf(static_cast<HUAZHUANG_LIST>(getIconStyle()));
    // Hair, eyes and jewels have no brush and stop here, as does an ordinary colour icon.
    if (!brush || !isClearIcon()) return;
    // The stored painting and the sprite on the face are reset separately, both to the same base
    // picture.
    DrawManager::getInstance().clearDrawImage(brush->basePicture);
    scene().ui().sprite(brush->facePart).setPicture(brush->basePicture);
}

void HuaZhuangListView::addList(HUAZHUANG_LIST kind) {
    // std::exchange stores the new kind and returns the old one. Going from hair to lipstick shows
    // the new list, and asking for lipstick again does nothing.
    if (std::exchange(currentList, kind) != kind) showList(kKinds, kind);
}

}  // namespace boutique
