#pragma once

#include "scenes/ChoiceListView.h"

namespace boutique {

enum ZHUANGBAN_LIST : int {
    ZHUANGBAN_NONE = 1,
    ZHUANGBAN_SHOUTAO,  ///< gloves
    ZHUANGBAN_SHOUCHI,  ///< hand-held items
    ZHUANGBAN_TOUSHI,   ///< head-wear
    ZHUANGBAN_WAZI,     ///< socks
    ZHUANGBAN_XIEZI,    ///< shoes
};

/// An accessory in the list.
class ZhuangBanListIconView : public ChoiceListIconView {
public:
    using ChoiceListIconView::ChoiceListIconView;
};

/// The accessories of one kind. A touch closes the list, unless it is on the list or on the list's own tool.
/// Its parent is the ZhuangBanView.
class ZhuangBanListView : public ChoiceListView {
public:
    /// The kind that was asked for last.
    ZHUANGBAN_LIST currentList = ZHUANGBAN_NONE;

    [[nodiscard]] static std::shared_ptr<ZhuangBanListView> create() {
        return engine::create<ZhuangBanListView>();
    }

    /// Builds the list and slides it in, unless it is open already.
    void addList(ZHUANGBAN_LIST list);

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    [[nodiscard]] std::shared_ptr<ChoiceListIconView> createIcon(const ListKind& kind) const override;

private:
    /// Unlike visibility, this ends when the list begins to slide out.
    bool isOpen_ = false;
};

}  // namespace boutique
