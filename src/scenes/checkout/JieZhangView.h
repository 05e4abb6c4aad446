#pragma once

#include "framework/views/StepView.h"

namespace boutique {

/// The checkout, where the customer says how she likes it all, pays and leaves.
class JieZhangView : public StepView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    [[nodiscard]] Node& customer() const { return ui().child("ren"); }
    [[nodiscard]] Node& firstBubble() const { return ui().child("duihua/duihua2"); }
    [[nodiscard]] Node& secondBubble() const { return ui().child("duihua/duihua1"); }
    [[nodiscard]] NodeList coins() const { return ui().child("qian").children(); }

    void letCustomerCome();
    void sayFirstLine();
    void saySecondLine();
    void layOutCoins();
    void pointAtCoins();
    void ringUp();
    void showPrice();
    void finish();
    /// Chimes for as long as the coins fly, then goes on.
    void chimeUntil(GAME_STEP next);
};

}  // namespace boutique
