#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// Shows the reward board, and stamps its latest day.
class DailyView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void initFlag();
    [[nodiscard]] engine::Node& board() const { return ui().child("daily"); }
};

}  // namespace boutique
