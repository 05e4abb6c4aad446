#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The title screen. Its start button leads to the hall.
class HomeView : public BaseView {
public:
    /// The title's layout, with its start button.
    static constexpr const char* kSceneFile = "t_csb/kaichang.csb";

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// The opening timeline.
    void addStartAction();
    /// The idle animations that follow it.
    void addAction();
    void onStart();
};

}  // namespace boutique
