#pragma once

#include "promotion/views/Conventions.h"
#include "promotion/views/PageScroll.h"

namespace boutique {

/// A page with the privacy policy (yinsi), as the promotion server has it.
class NXYinSiView : public promotion::BannerlessPopup {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// Waits for the text.
    void addYinSi();
    void showText(std::string text);
    void addComeAction() { promotion::slidePageIn(*this); }
    void addExitAction() { promotion::slidePageOut(*this); }

    /// Null until the text has come.
    PageScroll* scroll_ = nullptr;
};

}  // namespace boutique
