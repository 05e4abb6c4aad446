/*
 * Finds the dialog's frame and buttons by name at each use, so onRun() must have loaded the layout
 * first.
 */
#pragma once

#include "promotion/games/NXAppBaseView.h"

namespace boutique {

/// The exit (tuichu) dialog that the back key opens.
class NXAppTuiChuView : public NXAppPopupView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Sprite& frame() const { return ui().sprite("tuichu"); }
    // Shares its name with the frame, so it is looked up within the frame.
    [[nodiscard]] engine::Sprite& quitButton() const { return frame().sprite("tuichu"); }
    [[nodiscard]] engine::Sprite& moreGamesButton() const { return frame().sprite("gengguo"); }
};

}  // namespace boutique
