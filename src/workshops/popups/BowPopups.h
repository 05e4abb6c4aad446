#pragma once

#include "workshops/popups/WorkshopPopup.h"

namespace boutique {

/// The sweet bow: a strip, a bow piece and a knot are put on a cloth, in steps of the popup's own.
class TianMeiHuDieJieView : public WorkshopPopup<StepView> {
public:
    static constexpr const char* kSceneFile = "t_csb/1_hudiejie.csb";
    TianMeiHuDieJieView() : WorkshopPopup(kSceneFile, STEP_TIANMEI_HUDIEJIE_LIST) {}

protected:
    void onRun() override;
    void decodeStep() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void showWholeBow();
};

/// The gothic roses: each child of "tool" goes into the child of "hua" that has its tag.
class GeTeHuDieJieView : public WorkshopPopup<DropView> {
public:
    static constexpr const char* kSceneFile = "t_csb/2_hudiejie.csb";
    GeTeHuDieJieView() : WorkshopPopup(kSceneFile, STEP_GETE_HUDIEJIE_LIST) {}

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void pinRose(engine::Node& slot);
};

/// The classical bow: the strip "butiao" is laid down, then tied with the band "pijin".
class GuDianHuDieJieView : public WorkshopPopup<DropView> {
public:
    static constexpr const char* kSceneFile = "t_csb/3_hudiejie.csb";
    GuDianHuDieJieView() : WorkshopPopup(kSceneFile, STEP_GUDIAN_HUDIEJIE_LIST) {}

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void layStrip();
    void tieBand();
};

}  // namespace boutique
