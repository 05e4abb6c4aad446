/*
 * Holds the fixed table of the five brushes, with the pictures, offsets, face part and colour
 * getter that belong to each. The tray and the colour lists look a brush up by its list, so both
 * work from the same base picture.
 */
#include "scenes/makeup/Brushes.h"

#include <algorithm>

namespace boutique {

using namespace engine;

namespace {

// clang-format off
constexpr Brush kBrushes[] = {
    {HUAZHUANG_MEIMAO, "t_huazhuang/sy/mm.png", false, {0, 223}, {-0.8f, 0.8f},
     "ren/face/meimao", "t_huazhuang/ren/mm_1.png", "t_huazhuang/ren/mm_", &DataManager::getHuaZhuangMeiMao},
    {HUAZHUANG_YANYING, "t_huazhuang/sy/yy.png", true, {10, 129}, {-0.67f, 0.66f},
     "ren/face/yanying", "t_huazhuang/ren/yy_0.png", "t_huazhuang/ren/yy_", &DataManager::getHuaZhuangYanYing},
    {HUAZHUANG_JIEMAO, "t_huazhuang/sy/jm.png", true, {20.5f, 147.5f}, {-0.7f, 0.7f},
     "ren/face/jiemao", "t_huazhuang/ren/jm_0.png", "t_huazhuang/ren/jm_", &DataManager::getHuaZhuangJieMao},
    {HUAZHUANG_SAIHONG, "t_huazhuang/sy/sh.png", true, {88, 92}, {-0.28f, 0.09f},
     "ren/face/saihong", "t_huazhuang/ren/sh_0.png", "t_huazhuang/ren/sh_", &DataManager::getHuaZhuangSaiHong},
    {HUAZHUANG_KOUHONG, "t_huazhuang/sy/kh.png", false, {16.5f, 188.5f}, {-0.64f, 0.63f},
     "ren/face/kouhong", "t_huazhuang/ren/kh_1.png", "t_huazhuang/ren/kh_", &DataManager::getHuaZhuangKouHong},
};
// clang-format on

}  // namespace

std::span<const Brush> allBrushes() {
    // The span refers to a constant table that lasts for the whole run, so callers may keep
    // pointers to its rows.
    return kBrushes;
}

const Brush* brushOf(HUAZHUANG_LIST colours) {
    // HUAZHUANG_KOUHONG finds the row that paints "ren/face/kouhong", while HUAZHUANG_TOUFA has no
    // row and gives null.
    const Brush* brush = std::ranges::find(kBrushes, colours, &Brush::colours);
    return brush == std::end(kBrushes) ? nullptr : brush;
}

}  // namespace boutique
