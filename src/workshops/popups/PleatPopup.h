#pragma once

#include "workshops/popups/WorkshopPopup.h"

namespace boutique {

/// The player drags the needle "zhen" over the stitch marks of "xian", one after another.
class PleatPopup : public WorkshopPopup<DropView> {
public:
    PleatPopup(const char* sceneFile, const char* sewnStitch, GAME_STEP next)
        : WorkshopPopup(sceneFile, next), sewnStitch_(sewnStitch) {}

    /// The mark that blinks; null when all are sewn.
    [[nodiscard]] engine::Node* currentMark() const;

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void showNextMark();
    void sew(engine::Node& mark);
    void addEnd() { finishSeam("zhezhou"); }

    const char* sewnStitch_;
};

/// The sweet pleats.
struct TianMeiZheZhouView : PleatPopup {
    static constexpr const char* kSceneFile = "t_csb/1_zhezhou.csb";
    TianMeiZheZhouView()
        : PleatPopup(kSceneFile, "t_1tianmei/tanchukuang/t_zhezhou_9.png", STEP_TIANMEI_ZHEZHOU_LIST) {}
};

/// The gothic pleats.
struct GeTeZheZhouView : PleatPopup {
    static constexpr const char* kSceneFile = "t_csb/2_zhezhou.csb";
    GeTeZheZhouView()
        : PleatPopup(kSceneFile, "t_2gete/tanchukuang/t_zhezhou_3.png", STEP_GETE_ZHEZHOU_LIST) {}
};

/// The classical pleats.
struct GuDianZheZhouView : PleatPopup {
    static constexpr const char* kSceneFile = "t_csb/3_zhezhou.csb";
    GuDianZheZhouView()
        : PleatPopup(kSceneFile, "t_3gudian/tanchu/t_zhezhou_3.png", STEP_GUDIAN_ZHEZHOU_LIST) {}
};

}  // namespace boutique
