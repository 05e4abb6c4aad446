#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// The title's bubble that shows the current language, and opens the chooser.
class LanguagePaoPaoView : public BaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};

/// The language chooser. A choice reloads the title.
class LanguageView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace boutique
