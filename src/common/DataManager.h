#pragma once

#include "common/Design.h"
#include "engine/scene/RenderTexture.h"

namespace boutique {

/// The style codes.
enum FENGGE : int {
    FENGGE_TIANMEI = 1,  ///< sweet
    FENGGE_GETE,         ///< gothic
    FENGGE_GUDIAN,       ///< classical
};

/// Declares a field with its `getName` and `setName`.
#define BOUTIQUE_FIELD(Type, Name, initial) \
public:                                     \
    [[nodiscard]] Type get##Name() const {  \
        return Name##_;                     \
    }                                       \
    void set##Name(Type value) {            \
        Name##_ = value;                    \
    }                                       \
                                            \
private:                                    \
    Type Name##_ = initial

/// The current customer and all that the player has chosen for her. It is never stored and never reset: each
/// scene sets what it must start from. An item is the number of its list icon; 0 means none.
class DataManager : public engine::Singleton<DataManager> {
    BOUTIQUE_FIELD(bool, FirstHome, false);  // the title has been entered in this run

    BOUTIQUE_FIELD(int, HuaZhuangMeiMao, 1);   // eyebrows
    BOUTIQUE_FIELD(int, HuaZhuangYanJing, 1);  // eyes
    BOUTIQUE_FIELD(int, HuaZhuangYanYing, 0);  // eye shadow
    BOUTIQUE_FIELD(int, HuaZhuangJieMao, 0);   // lashes
    BOUTIQUE_FIELD(int, HuaZhuangSaiHong, 0);  // blush
    BOUTIQUE_FIELD(int, HuaZhuangKouHong, 1);  // lipstick

    BOUTIQUE_FIELD(int, ZhuangBanTouFa, 1);      // hair
    BOUTIQUE_FIELD(int, ZhuangBanErHuan, 0);     // earrings
    BOUTIQUE_FIELD(int, ZhuangBanXiangLian, 0);  // necklace
    BOUTIQUE_FIELD(int, ZhuangBanShouTao, 0);    // gloves
    BOUTIQUE_FIELD(int, ZhuangBanShouChi, 0);    // hand-held item
    BOUTIQUE_FIELD(int, ZhuangBanTouShi, 0);     // head-wear
    BOUTIQUE_FIELD(int, ZhuangBanWaZi, 0);       // socks
    BOUTIQUE_FIELD(int, ZhuangBanXieZi, 1);      // shoes

    // The painted face; null until the make-up scene has been left.
    BOUTIQUE_FIELD(std::shared_ptr<engine::RenderTexture>, SaveFace, nullptr);

    BOUTIQUE_FIELD(int, GuKe, 1);                     // the customer, 1 to 3
    BOUTIQUE_FIELD(int, GuKeFengGe, FENGGE_TIANMEI);  // the style she asks for
    BOUTIQUE_FIELD(int, FengGe, FENGGE_TIANMEI);      // the style the player chose
    BOUTIQUE_FIELD(int, Bu, 1);                       // fabric
    BOUTIQUE_FIELD(int, Fen, 1);                      // score, in percent

    BOUTIQUE_FIELD(int, TianMeiZheZhou, 1);  // sweet pleats
    BOUTIQUE_FIELD(int, TianMeiQunBai, 1);   // sweet hem
    BOUTIQUE_FIELD(int, TianMeiJianDai, 1);  // sweet straps
    BOUTIQUE_FIELD(int, TianMeiHuDieJi, 1);  // sweet bow
    BOUTIQUE_FIELD(int, GeTeZheZhou, 1);     // gothic pleats
    BOUTIQUE_FIELD(int, GeTeQunBai, 1);      // gothic hem
    BOUTIQUE_FIELD(int, GeTeDouPeng, 1);     // gothic cape
    BOUTIQUE_FIELD(int, GeTeHuDieJi, 1);     // gothic roses
    BOUTIQUE_FIELD(int, GuDianChenShan, 1);  // classical shirt
    BOUTIQUE_FIELD(int, GuDianZheZhou, 1);   // classical pleats
    BOUTIQUE_FIELD(int, GuDianQunBai, 1);    // classical hem
    BOUTIQUE_FIELD(int, GuDianHuDieJi, 1);   // classical bow

    BOUTIQUE_FIELD(int, IsGuaQi, 0);       // 1 while the app is in the background
    BOUTIQUE_FIELD(int, GuaQiShiJian, 0);  // when it last went there, in wall-clock seconds cut to 32 bits
    BOUTIQUE_FIELD(bool, IsFirstDiTu, false);  // the last change led from the title straight to the hall
    BOUTIQUE_FIELD(bool, IsReview, false);     // the store review has been asked for in this run
};

#undef BOUTIQUE_FIELD

}  // namespace boutique
