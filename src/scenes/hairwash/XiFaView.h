#pragma once

#include "framework/views/StepView.h"

namespace boutique {

class XiFaToolView;

/// The hair wash. It sets the stage for each step; the work with the tools is its tray's.
class XiFaView : public StepView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& arrow() const { return ui().child("jiantou"); }
    [[nodiscard]] engine::Node& closeUp() const { return ui().child("hufa"); }
    [[nodiscard]] engine::Node& basin() const { return ui().child("xifa"); }

    void layOutStep();
    void letManagerSay(int line);
    void pointAtCustomer();
    void showCloseUp();
    void letCreamWork();
    /// Rearranges the scene while the window is dark, then goes on to the next step.
    void changeSetting(std::function<void()> rearrange, GAME_STEP next);
    void showBasin(bool atBasin);
    void showWetHair();
    void letHairShine();

    XiFaToolView* xiFaToolView = nullptr;
};

}  // namespace boutique
