#pragma once

#include "promotion/games/NXAppBaseView.h"

namespace boutique {

/// The exit (tuichu) dialog that the back key opens.
class NXAppTuiChuView : public NXAppPopupView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    [[nodiscard]] Sprite& frame() const { return ui().sprite("tuichu"); }
    [[nodiscard]] Sprite& quitButton() const { return frame().sprite("tuichu"); }
    [[nodiscard]] Sprite& moreGamesButton() const { return frame().sprite("gengguo"); }
};

}  // namespace boutique
