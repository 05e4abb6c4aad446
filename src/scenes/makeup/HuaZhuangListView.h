#pragma once

#include "scenes/ChoiceListView.h"

namespace boutique {

enum HUAZHUANG_LIST : int {
    HUAZHUANG_NONE = 1,
    HUAZHUANG_TOUFA,      ///< hair
    HUAZHUANG_MEIMAO,     ///< eyebrows
    HUAZHUANG_YANJING,    ///< eyes
    HUAZHUANG_YANYING,    ///< eye shadow
    HUAZHUANG_JIEMAO,     ///< lashes
    HUAZHUANG_SAIHONG,    ///< blush
    HUAZHUANG_KOUHONG,    ///< lipstick
    HUAZHUANG_ERHUAN,     ///< earrings
    HUAZHUANG_XIANGLIAN,  ///< necklace
};

/// In a list of a brush's colours, the clear icon also wipes off what that brush has painted.
class HuaZhuangListIconView : public ChoiceListIconView {
public:
    using ChoiceListIconView::ChoiceListIconView;

    void onClick(engine::Vec2 point) override;
};

/// The make-up's list of hair styles, colours or jewels.
class HuaZhuangListView : public ChoiceListView {
public:
    [[nodiscard]] static std::shared_ptr<HuaZhuangListView> create() {
        return engine::create<HuaZhuangListView>();
    }

    /// Shows the list of that kind, or none. Asking for the current kind changes nothing.
    void addList(HUAZHUANG_LIST kind);

protected:
    [[nodiscard]] std::shared_ptr<ChoiceListIconView> createIcon(const ListKind& kind) const override {
        return engine::create<HuaZhuangListIconView>(kind);
    }

private:
    HUAZHUANG_LIST currentList = HUAZHUANG_NONE;
};

}  // namespace boutique
