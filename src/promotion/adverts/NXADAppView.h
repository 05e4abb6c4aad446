#pragma once

#include "promotion/games/NXAppBaseView.h"

namespace boutique {

/// A strip of promoted games along the bottom edge. Its owner lets it rise and sink, and removes it.
class NXADAppView : public NXAppBaseView {
public:
    void addComeAction();
    void addExitAction();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    /// While it rises or sinks.
    [[nodiscard]] bool claimsEveryTouch() const override;
    void onTouchEnded(const Touch& touch) override;

private:
    [[nodiscard]] Sprite& strip() const { return ui().sprite("app"); }
    [[nodiscard]] Vec2 sunkPlace() const { return risenPlace_ - Vec2{0, strip().size().height}; }

    Vec2 risenPlace_;
};

}  // namespace boutique
