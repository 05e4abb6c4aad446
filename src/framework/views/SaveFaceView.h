#pragma once

#include "framework/views/DropView.h"

namespace boutique {

/// A view that can dress the customer, the child "ren" of its UI node, from the choice record.
/// A dresser that takes a flag also plays the change effect when that is true.
class SaveFaceView : public DropView {
public:
    /// Keeps the painted face as a picture in the choice record; it cannot be rebuilt from numbers.
    void onSaveFace();
    /// Lays that picture on this view's figure.
    void addSaveFace();

    // The close-up of the make-up scene
    void addHuaZhuangYanJing(bool withEffect);    ///< eyes
    void addHuaZhuangTouFa(bool withEffect);      ///< hair
    void addHuaZhuangErHuan(bool withEffect);     ///< earrings
    void addHuaZhuangXiangLian(bool withEffect);  ///< necklace

    // The full-length figure
    void addZhuangBanYiFu();                      ///< garment
    void addZhuangBanPiJian();                    ///< gothic cape
    void addZhuangBanChenShan();                  ///< classical shirt
    void addZhuangBanZheZhou();                   ///< pleats
    void addZhuangBanQunBai();                    ///< hem
    void addZhuangBanHuDieJie();                  ///< bow or roses
    void addZhuangBanTouFa(bool withEffect);      ///< hair
    void addZhuangBanErHuan(bool withEffect);     ///< earrings
    void addZhuangBanXiangLian(bool withEffect);  ///< necklace
    void addZhuangBanShouTao(bool withEffect);    ///< gloves
    void addZhuangBanShouChi(bool withEffect);    ///< hand-held item
    void addZhuangBanTouShi(bool withEffect);     ///< head-wear
    void addZhuangBanWaZi(bool withEffect);       ///< socks
    void addZhuangBanXieZi(bool withEffect);      ///< shoes

    using Dresser = void (SaveFaceView::*)(bool);
    /// The pictures that a dresser puts on for an item, given the other choices made, in that order, so that
    /// they can be read ahead of the choice; none for a dresser whose pictures depend on more than those.
    [[nodiscard]] static std::vector<std::string> picturesOf(Dresser dress, int item);
    /// The part of the world that the node and what it holds are drawn on, or nothing for a hidden node.
    [[nodiscard]] static std::optional<engine::Rect> shownArea(const engine::Node& node);

protected:
    /// Shows her at full length, with her painted face and all that was chosen but the hand-held item.
    void dressCustomer();

private:
    /// Gives a layer of the figure picture `number` of a family.
    engine::Sprite& wear(const std::string& layer, const std::string& family, int number);
    /// The same for a decoration, which has a family and a choice for each style.
    void wearDecoration(const std::string& layer, const std::string& kind, int sweet, int gothic,
                        int classical);
    void wearHair(const std::string& folder, bool withEffect);
    void wearEarrings(const std::string& folder, bool withEffect);
};

}  // namespace boutique
