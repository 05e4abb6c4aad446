#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// The review prompt. Its buttons are "queren" (rate), "quxiao" (later) and "close".
class PingLunView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
};

}  // namespace boutique
