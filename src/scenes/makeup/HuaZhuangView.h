#pragma once

#include "scenes/makeup/HuaZhuangListView.h"

namespace boutique {

/// The make-up: the customer in close-up, a tray of tools below her and a list beside her.
class HuaZhuangView : public SaveFaceView {
public:
    void addList(HUAZHUANG_LIST kind) { huaZhuangListView->addList(kind); }

protected:
    void onRun() override;

private:
    void seatCustomer();

    HuaZhuangListView* huaZhuangListView = nullptr;
};

}  // namespace boutique
