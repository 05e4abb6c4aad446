#pragma once

#include "promotion/games/NXAppBaseView.h"

namespace boutique {

/// The rocking sign in the hall, which shows another promoted game every five seconds.
class NXAppDiTuView : public NXAppBaseNoSUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& sign() const { return ui().child("app"); }

    void addAction();
};

}  // namespace boutique
