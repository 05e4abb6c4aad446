#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// The title's bubble that shows the current language, and opens the chooser.
class LanguagePaoPaoView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
};

/// The language chooser. A choice reloads the title.
class LanguageView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
};

}  // namespace boutique
