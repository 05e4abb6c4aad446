#pragma once

#include <optional>

#include "common/Design.h"
#include "engine/scene/GridNode.h"

namespace boutique {

/// Empties the "bar" and the "jindu" (progress) label of a panel.
void resetProgress(engine::Node& panel);
/// Fills them, a percent at a time.
[[nodiscard]] engine::Action countToHundred(engine::Node& panel, float secondsPerPercent);

/// The cover of a scene change. It swallows every touch.
class LoadingView : public engine::GridNode, private engine::TouchTarget {
public:
    /// Dissolves the cover, and removes it.
    void onClear();

protected:
    void onEnter() override;
    void swallowTouches() { listener_.emplace(*this, static_cast<engine::TouchTarget&>(*this)); }

private:
    bool onTouchBegan(const engine::Touch&) override { return true; }
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }

    std::optional<engine::TouchListener> listener_;
};

/// The longer cover before the hall, with a progress bar. The host may show an advert on it.
class LoadingNativeView : public LoadingView {
protected:
    void onEnter() override;

private:
    static void addAction(engine::Node& panel);
};

}  // namespace boutique
