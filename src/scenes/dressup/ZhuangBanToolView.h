#pragma once

#include "framework/views/ToolView.h"
#include "scenes/dressup/ZhuangBanListView.h"

namespace boutique {

/// The row of accessories, each of which opens its list, and the arrows that slide the row down and up.
/// Its parent is the ZhuangBanView.
class ZhuangBanToolView : public ToolView {
public:
    void addShang();  ///< up
    void addXia();    ///< down

    /// The list that a tap at this world point would open.
    [[nodiscard]] ZHUANGBAN_LIST listAt(engine::Vec2 point) const;

protected:
    void onRun() override;
    void onToolClick(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& row() const { return ui().child("tool/tool1"); }
    [[nodiscard]] engine::Node& upArrow() const { return ui().child("tool/tool2/shang"); }
    [[nodiscard]] engine::Node& downArrow() const { return ui().child("tool/tool2/xia"); }

    void slideRow(bool up);
};

}  // namespace boutique
