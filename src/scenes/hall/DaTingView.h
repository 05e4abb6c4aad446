#pragma once

#include "framework/views/StepView.h"

namespace boutique {

/// The hall, where a customer comes in and asks for a style.
class DaTingView : public StepView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& greetingBubble() const { return ui().child("duihua/duihua1"); }
    [[nodiscard]] engine::Node& dressBubble() const { return ui().child("duihua/duihua2"); }
    [[nodiscard]] engine::Node& styleBubble() const { return ui().child("duihua/duihua3"); }

    /// Opens the review prompt if it is due.
    void addPingLun();
    void letCustomerIn();
    void greet();
    void showWish();
    void offerStyles();
};

}  // namespace boutique
