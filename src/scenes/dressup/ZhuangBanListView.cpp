/*
 * Supplies the rows for the accessory lists and decides when a list is rebuilt, left alone or
 * closed. isOpen_ and currentList carry that state between addList and onTouchBegan.
 */
#include "scenes/dressup/ZhuangBanListView.h"

#include "scenes/dressup/ZhuangBanView.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kMark = ListIconView::kMarkBelow;

// Each row pairs a setter with the scene method that shows the same kind. The clear value is 0,
// but 1 for shoes, whose pictures also shift 10 to the right.
constexpr ListKind kAccessories[] = {
    {ZHUANGBAN_SHOUTAO, "icon_zhuangban_shoutao", "t_huanzhaung/ui/shou_", kMark, 0,
     &DataManager::setZhuangBanShouTao, &SaveFaceView::addZhuangBanShouTao},
    {ZHUANGBAN_SHOUCHI, "icon_zhuangban_shouchi", "t_huanzhaung/ui/shouch", kMark, 0,
     &DataManager::setZhuangBanShouChi, &SaveFaceView::addZhuangBanShouChi},
    {ZHUANGBAN_TOUSHI, "icon_zhuangban_toushi", "t_huanzhaung/ui/toushi", kMark, 0,
     &DataManager::setZhuangBanTouShi, &SaveFaceView::addZhuangBanTouShi},
    {ZHUANGBAN_WAZI, "icon_zhuangban_wazi", "t_huanzhaung/ui/wa_", kMark, 0, &DataManager::setZhuangBanWaZi,
     &SaveFaceView::addZhuangBanWaZi},
    // She never goes barefoot.
    {ZHUANGBAN_XIEZI, "icon_zhuangban_xiezi", "t_huanzhaung/ui/xie", kMark, 1,
     &DataManager::setZhuangBanXieZi, &SaveFaceView::addZhuangBanXieZi, 10},
};

}  // namespace

void ZhuangBanListView::addList(ZHUANGBAN_LIST list) {
    // Asking for the open list again does nothing. Once a touch has closed it, isOpen_ is false
    // and the same kind is built anew.
    if (list == currentList && isOpen_) return;
    currentList = list;
    isOpen_ = list != ZHUANGBAN_NONE;
    // ZHUANGBAN_NONE has no row, so asking for it slides the list out.
    showList(kAccessories, list);
    setIsClickClose(true);
}

std::shared_ptr<ChoiceListIconView> ZhuangBanListView::createIcon(const ListKind& kind) const {
    return engine::create<ZhuangBanListIconView>(kind);
}

bool ZhuangBanListView::onTouchBegan(const Touch& touch) {
    // A touch on the open list's own tool skips the base class, which would close the list. With
    // no list chosen yet, a point that hits no tool also ends here, as both sides are
    // ZHUANGBAN_NONE.
    if (static_cast<ZhuangBanView&>(*parent()).tray().listAt(touch.location) == currentList) return false;
    isOpen_ = ChoiceListView::onTouchBegan(touch);
    return isOpen_;
}

}  // namespace boutique
