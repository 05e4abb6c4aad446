#pragma once

#include "workshops/popups/WorkshopPopup.h"

namespace boutique {

/// The player pulls the sewing machine "fengrenji" to the left along the hem.
class HemPopup : public WorkshopPopup<BaseView> {
public:
    /// The hem is sewn when the machine is let go at this x, or left of it.
    static constexpr float kHemEnd = 256;

    using WorkshopPopup::WorkshopPopup;

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// Start and stop the machine's motor, its rocking and the flying scraps.
    void addAction();
    void removeAction();
    void addEnd();

    /// Where the finger last took or moved the machine, in the world.
    engine::Vec2 lastTouch;
    bool isSewn_ = false;
};

/// The sweet hem.
struct TianMeiQunBaiView : HemPopup {
    static constexpr const char* kSceneFile = "t_csb/1_qunbai.csb";
    TianMeiQunBaiView() : HemPopup(kSceneFile, STEP_TIANMEI_QUNBAI_LIST) {}
};

/// The gothic hem.
struct GeTeQunBaiView : HemPopup {
    static constexpr const char* kSceneFile = "t_csb/2_qunbai.csb";
    GeTeQunBaiView() : HemPopup(kSceneFile, STEP_GETE_QUNBAI_LIST) {}
};

/// The classical hem.
struct GuDianQunBaiView : HemPopup {
    static constexpr const char* kSceneFile = "t_csb/3_qunbai.csb";
    GuDianQunBaiView() : HemPopup(kSceneFile, STEP_GUDIAN_QUNBAI_LIST) {}
};

}  // namespace boutique
