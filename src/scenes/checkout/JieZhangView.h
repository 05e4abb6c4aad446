#pragma once

#include "framework/views/StepView.h"

namespace boutique {

/// The checkout, where the customer says how she likes it all, pays and leaves.
class JieZhangView : public StepView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& customer() const { return ui().child("ren"); }
    [[nodiscard]] engine::Node& firstBubble() const { return ui().child("duihua/duihua2"); }
    [[nodiscard]] engine::Node& secondBubble() const { return ui().child("duihua/duihua1"); }
    [[nodiscard]] engine::NodeList coins() const { return ui().child("qian").children(); }

    void letCustomerCome();
    void sayFirstLine();
    void saySecondLine();
    void layOutCoins();
    void pointAtCoins();
    void ringUp();
    /// Sends her out of the window at the right, at the pace at which she came in, or faster where it is very
    /// wide. Gives the seconds that she takes.
    float walkOff();
    void showPrice();
    void finish();
    /// The customer, her words and the coins, and the tags of other prices, some 10 MiB of pictures that go
    /// before the hall's are read.
    void letGoOfWhatHasGone();
    /// Chimes for as long as the coins fly, then goes on.
    void chimeUntil(GAME_STEP next);
};

}  // namespace boutique
