#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The title's rate button.
class RateUsView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    [[nodiscard]] Sprite& button() const { return ui().sprite("common"); }
};

}  // namespace boutique
