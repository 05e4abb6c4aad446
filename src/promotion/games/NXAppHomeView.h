#pragma once

#include "promotion/games/NXAppBaseView.h"

namespace boutique {

/// The title's more-games button, with promoted games beside it.
class NXAppHomeView : public NXAppBaseNoSUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Cycles the frames of the gleam (gundong) on the button.
    void addGunDongAction();

private:
    /// Lets the slots grow in.
    void addComeAction();
    /// Wobbles one slot after another.
    void addAction();

    int gunDongIndex = 0;
};

/// The button bar's more-games button.
class NXAppZhuAnNiuView : public NXAppHomeView {
public:
    void changeLanguage();

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
};

}  // namespace boutique
