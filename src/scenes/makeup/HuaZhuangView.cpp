/*
 * Builds the make-up scene and puts the customer into her starting state. onRun loads the layouts
 * and tools, then creates the list hidden. seatCustomer writes the choices to DataManager first,
 * then has the parts and pictures put on.
 */
#include "scenes/makeup/HuaZhuangView.h"

#include "scenes/makeup/HuaZhuangToolView.h"

namespace boutique {

using namespace engine;

void HuaZhuangView::onRun() {
    loadBackdrop("t_csb/huazhuang_bj.csb");
    loadUI("t_csb/huazhuang.csb", ALIGN_CENTER_BOTTOM, SCALE_SMALL);
    emplace<HuaZhuangToolView>();
    huaZhuangListView = &add(HuaZhuangListView::create());
    huaZhuangListView->setVisible(false);
    seatCustomer();
}

// The brushes keep the colours that the last customer was given.
void HuaZhuangView::seatCustomer() {
    DataManager& choices = DataManager::getInstance();
    const int customer = choices.getGuKe();
    constexpr int kOwnHair[] = {1, 4, 9};
    // Customers count from 1, so customer 2 gets hair 4, while a number outside 1 to 3 leaves the
    // stored hair as it is.
    if (customer >= 1 && customer <= std::ssize(kOwnHair)) choices.setZhuangBanTouFa(kOwnHair[customer - 1]);
    choices.setZhuangBanErHuan(0);
    choices.setZhuangBanXiangLian(0);
    choices.setHuaZhuangYanJing(1);

    addHuaZhuangTouFa(false);
    addHuaZhuangErHuan(false);
    addHuaZhuangXiangLian(false);
    addHuaZhuangYanJing(false);
    ui().sprite("ren/face").setPicture(numberedPicture("t_huazhuang/ren/tou_", customer));
    ui().sprite("ren/shenti").setPicture(numberedPicture("t_huazhuang/ren/st_", customer));
}

}  // namespace boutique
