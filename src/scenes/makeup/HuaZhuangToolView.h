#pragma once

#include "framework/views/MoveToolView.h"

namespace boutique {

class HuaZhuangView;
struct Brush;

/// The make-up's tray. A tap on a tool opens its list; the brushes and the hairbrush can also be pulled out.
/// Its parent is the make-up scene.
class HuaZhuangToolView : public MoveToolView {
protected:
    void onRun() override;
    void onExit() override;
    bool onToolDropBegan(const engine::Touch& touch) override;
    void onToolDropMoved(const engine::Touch& touch) override;
    void onToolDropEnded(const engine::Touch& touch) override;
    void onToolClick(const engine::Touch& touch) override;
    void decodePage() override;

private:
    [[nodiscard]] HuaZhuangView& scene() const;

    void pickUp(const Brush& brush, const engine::Touch& touch);
    void paint(const Brush& brush, const engine::Touch& touch);
    void brushHair(const engine::Touch& touch);
};

}  // namespace boutique
