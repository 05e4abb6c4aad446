#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// Counts the popups that have entered since the last scene change, so that each is asked before the earlier
/// ones.
class SUIManager : public engine::Singleton<SUIManager> {
public:
    [[nodiscard]] int getSUIView_index() const { return SUIView_index; }
    void setSUIView_index(int index) { SUIView_index = index; }

private:
    int SUIView_index = 0;
};

/// The base of ordinary popups: they get touches before lists and scenes do, and claim them all.
class SUIView : public BaseView {
protected:
    void onEnter() override;
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
};

/// The base of promotion popups: they get touches before everything else, and claim them all. `clearEvent`
/// does not reach them.
class SUIADView : public BaseView {
protected:
    void onEnter() override;
    void onExit() override { adTouchListener.reset(); }
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }

private:
    std::optional<engine::TouchListener> adTouchListener;
};

}  // namespace boutique
