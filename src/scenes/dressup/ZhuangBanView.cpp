/*
 * Sets up the dress-up scene with its tray and its hidden accessory list, which reach each other
 * through this view. The accessory choices are reset before the customer is dressed, so she starts
 * without earlier picks.
 */
#include "scenes/dressup/ZhuangBanView.h"

#include "common/DataManager.h"

namespace boutique {

using namespace engine;

namespace {

// These values match the clear values of the list's rows, so shoes go back to 1 and the rest to 0.
void takeOffAccessories() {
    DataManager& choices = DataManager::getInstance();
    choices.setZhuangBanTouShi(0);
    choices.setZhuangBanShouChi(0);
    choices.setZhuangBanShouTao(0);
    choices.setZhuangBanWaZi(0);
    choices.setZhuangBanXieZi(1);
}

}  // namespace

void ZhuangBanView::onRun() {
    loadBackdrop("t_csb/huanzhuang_bj.csb");
    loadUI("t_csb/huanzhuang.csb", ALIGN_CENTER, SCALE_SMALL);
    tray_ = &emplace<ZhuangBanToolView>();
    zhuangBanListView = &add(ZhuangBanListView::create());
    zhuangBanListView->setVisible(false);

    takeOffAccessories();
    dressCustomer();
    addZhuangBanShouChi(false);
}

}  // namespace boutique
