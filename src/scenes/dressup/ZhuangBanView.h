#pragma once

#include "framework/views/SaveFaceView.h"
#include "scenes/dressup/ZhuangBanListView.h"
#include "scenes/dressup/ZhuangBanToolView.h"

namespace boutique {

/// The dress-up, where the customer wears her new dress and is given accessories.
class ZhuangBanView : public SaveFaceView {
public:
    ZhuangBanListView* zhuangBanListView = nullptr;

    void addList(ZHUANGBAN_LIST list) { zhuangBanListView->addList(list); }
    [[nodiscard]] ZhuangBanToolView& tray() const { return *tray_; }

protected:
    void onRun() override;

private:
    ZhuangBanToolView* tray_ = nullptr;
};

}  // namespace boutique
