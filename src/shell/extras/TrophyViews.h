#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The shelf, on which won trophies ("jiangbei") can be dragged about. Grey shapes stand in for the others.
class TrophyView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void showOpenTrophy();
    [[nodiscard]] engine::NodeList wonTrophies() const;
};

/// Celebrates the trophy that was won last. It takes every touch until it removes itself.
class TrophyOpenView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }

private:
    /// Brings the new trophy on, and hides the others.
    void onJiangBei();
    void present(engine::Node& trophy);
};

}  // namespace boutique
