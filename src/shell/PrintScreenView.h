#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The panel that shows a screenshot in a frame, to be saved or mailed.
class PrintScreenView : public BaseView {
public:
    /// Takes a screenshot and shows it on the popup layer. All panels show one texture, so a panel that is
    /// still sliding out goes at once.
    static void open();
    /// Closes an open panel at once, and brings the banner back.
    static void dismiss();

protected:
    void onRun() override;
    void onEnter() override { listen(kScreenshotPriority); }
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::NodeList buttons() const;
    void frameCapture();
    void keepButtonsInShape();
    void close();
};

}  // namespace boutique
