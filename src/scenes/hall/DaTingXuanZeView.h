#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The hall's popup in which the player chooses a style, and with it a workshop.
class DaTingXuanZeView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
};

}  // namespace boutique
