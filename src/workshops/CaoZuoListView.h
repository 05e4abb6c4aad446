#pragma once

#include "framework/views/ListView.h"

namespace boutique {

/// The lists of the workshops.
enum CAOZUO_LIST : int {
    CAOZUO_NONE = 1,
    CAOZUO_TIANMEI_ZHEZHOU,   ///< sweet pleats
    CAOZUO_TIANMEI_JIANDAI,   ///< sweet straps
    CAOZUO_TIANMEI_QUNBAI,    ///< sweet hems
    CAOZUO_TIANMEI_HUDIEJIE,  ///< sweet bows
    CAOZUO_GETE_ZHEZHOU,      ///< gothic pleats
    CAOZUO_GETE_DOUPENG,      ///< gothic capes; no step asks for them
    CAOZUO_GETE_QUNBAI,       ///< gothic hems
    CAOZUO_GETE_HUDIEJIE,     ///< gothic roses
    CAOZUO_GUDIAN_ZHEZHOU,    ///< classical pleats
    CAOZUO_GUDIAN_QUNBAI,     ///< classical hems
    CAOZUO_GUDIAN_HUDIEJIE,   ///< classical bows
};

/// A workshop's side list: six variants of a decoration, and the confirm button "sure".
class CaoZuoListView : public ListView {
public:
    [[nodiscard]] static std::shared_ptr<CaoZuoListView> create() { return engine::create<CaoZuoListView>(); }

    /// Slides in with that list, or out when there is no such list. The current list is left as it is.
    void addList(CAOZUO_LIST list);
    /// Records a variant, and has the workshop show it: faintly, unless the player has chosen it.
    void showVariant(CAOZUO_LIST list, int variant, bool chosen);
    void revealConfirmButton();

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::Node& confirmButton() const { return ui().child("sure"); }

    CAOZUO_LIST currentList = CAOZUO_NONE;
};

/// One variant in a CaoZuoListView.
class CaoZuoListIconView : public ListIconView {
public:
    void onClick(engine::Vec2 point) override;
};

}  // namespace boutique
