/*
 * Declares a view around a single sprite, which button() looks up afresh on each call, so onRun
 * sets the UI node first.
 */
#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The title's rate button.
class RateUsView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Sprite& button() const { return ui().sprite("common"); }
};

}  // namespace boutique
