#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The shop manager's speech in the hair wash. No touch gets past it.
class XiFaDuiHuaView : public BaseView {
public:
    /// She comes in and says her first or her second line.
    void addDuiHua(int line);
    /// She leaves; then the scene moves on, and the view removes itself.
    void removeDuiHua();

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& veil() const { return ui().child("bg"); }
    [[nodiscard]] engine::Node& manager() const { return ui().child("dianzhang"); }
    [[nodiscard]] engine::Node& speech() const { return ui().child("duihua"); }

    void finish();
};

}  // namespace boutique
