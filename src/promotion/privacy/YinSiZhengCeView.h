#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The button that asks the host for the privacy policy (yinsi zhengce). It has a picture for each language.
class YinSiZhengCeView : public BaseView {
protected:
    void build(const std::string& sceneFile, ALIGNTYPE align);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& pictures() const { return ui().child("yinsizhengce"); }

    /// Shows the picture of the current language.
    void addAction();
};

/// For portrait play.
class YinSiZhengCeShuPingView : public YinSiZhengCeView {
protected:
    void onRun() override { build("yinsizhengce/yinsizhengce_shuping.csb", ALIGN_CENTER_BOTTOM); }
};

/// For landscape play.
class YinSiZhengCeHengPingView : public YinSiZhengCeView {
protected:
    void onRun() override { build("yinsizhengce/yinsizhengce_hengping.csb", ALIGN_RIGHT_BOTTOM); }
};

}  // namespace boutique
