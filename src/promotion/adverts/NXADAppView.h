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
    bool onTouchBegan(const engine::Touch& touch) override;
    /// While it rises or sinks.
    [[nodiscard]] bool claimsEveryTouch() const override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Sprite& strip() const { return ui().sprite("app"); }
    [[nodiscard]] engine::Vec2 sunkPlace() const {
        return risenPlace_ - engine::Vec2{0, strip().size().height};
    }

    engine::Vec2 risenPlace_;
};

}  // namespace boutique
