#pragma once

#include "framework/views/StepView.h"

namespace boutique {

/// The hair wash's tray. It offers the tool of the step, works it on the hair, and moves its parent, the
/// scene, on when the tool is put down with nothing left to do.
class XiFaToolView : public StepToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const engine::Touch& touch) override;
    void onToolDropMoved(const engine::Touch& touch) override;
    void onToolDropEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] StepView& scene() const { return static_cast<StepView&>(*parent()); }
};

}  // namespace boutique
