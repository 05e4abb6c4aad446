#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The overlay that turns the score into one to five stars, and leads on to the checkout.
class PingFenEndView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// Lets the earned stars fly.
    void addFen();
    void launch(engine::Node& star);
    void settle(engine::Node& star);
    void cheer();
};

}  // namespace boutique
