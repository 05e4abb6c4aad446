#pragma once

namespace boutique {

/// The steps of all step scenes. Each scene has a range of its own, and ignores the others.
enum GAME_STEP : int {
    STEP_NONE,
    STEP_START,  ///< every scene, until its first step

    // The hall
    STEP_DATING_GUKE_COME = 2,  ///< the customer comes in
    STEP_DATING_DUIHUA_HELLO,   ///< her greeting
    STEP_DATING_DUIHUA_FENGGE,  ///< her wish
    STEP_DATING_XUANZE,         ///< the choice of a style

    // The sweet workshop
    STEP_TIANMEI_BU_SELECT = 6,    ///< choose a fabric
    STEP_TIANMEI_BI_DRAW,          ///< draw the line
    STEP_TIANMEI_JIANDAO_DRAG,     ///< bring the scissors
    STEP_TIANMEI_JIANDAO_ANIMATE,  ///< they cut
    STEP_TIANMEI_JIANHAO_MOVE,     ///< the cut piece leaves
    STEP_TIANMEI_CUT_COUNT,        ///< once more, or on
    STEP_TIANMEI_RENTAI_SHOW,      ///< over to the mannequin
    STEP_TIANMEI_BU_HOU,           ///< put on the back piece
    STEP_TIANMEI_BU_QIAN,          ///< put on the front piece
    STEP_TIANMEI_YIFU_SHOW,        ///< the garment appears
    STEP_TIANMEI_YIFU_CLICK,       ///< tap it
    STEP_TIANMEI_ZHEZHOU_VIEW,     ///< sew pleats
    STEP_TIANMEI_ZHEZHOU_LIST,     ///< choose them
    STEP_TIANMEI_JIANDAI_VIEW,     ///< sew straps
    STEP_TIANMEI_JIANDAI_LIST,     ///< choose them
    STEP_TIANMEI_HUDIEJIE_VIEW,    ///< tie a bow
    STEP_TIANMEI_HUDIEJIE_LIST,    ///< choose it
    STEP_TIANMEI_QUNBAI_VIEW,      ///< sew the hem
    STEP_TIANMEI_QUNBAI_LIST,      ///< choose it
    STEP_TIANMEI_END,

    // The gothic workshop: as the sweet one, without straps and with roses for the bow
    STEP_GETE_BU_SELECT = 26,
    STEP_GETE_BI_DRAW,
    STEP_GETE_JIANDAO_DRAG,
    STEP_GETE_JIANDAO_ANIMATE,
    STEP_GETE_JIANHAO_MOVE,
    STEP_GETE_CUT_COUNT,
    STEP_GETE_RENTAI_SHOW,
    STEP_GETE_BU_HOU,
    STEP_GETE_BU_QIAN,
    STEP_GETE_YIFU_SHOW,
    STEP_GETE_YIFU_CLICK,
    STEP_GETE_ZHEZHOU_VIEW,
    STEP_GETE_ZHEZHOU_LIST,
    STEP_GETE_HUDIEJIE_VIEW,
    STEP_GETE_HUDIEJIE_LIST,
    STEP_GETE_QUNBAI_VIEW,
    STEP_GETE_QUNBAI_LIST,
    STEP_GETE_END,

    // The classical workshop: first a shirt, then as the sweet one without straps
    STEP_GUDIAN_YANGSHI_SELECT = 44,  ///< choose the shirt's style
    STEP_GUDIAN_CHENSHAN_BI_DRAW,
    STEP_GUDIAN_CHENSHAN_JIANDAO_DRAG,
    STEP_GUDIAN_CHENSHAN_JIANDAO_ANIMATE,
    STEP_GUDIAN_CHENSHAN_JIANHAO_MOVE,
    STEP_GUDIAN_CHENSHAN_VIEW,  ///< sew the shirt
    STEP_GUDIAN_ZHUANCHANG,     ///< over to the skirt
    STEP_GUDIAN_BU_SELECT,
    STEP_GUDIAN_BI_DRAW,
    STEP_GUDIAN_JIANDAO_DRAG,
    STEP_GUDIAN_JIANDAO_ANIMATE,
    STEP_GUDIAN_JIANHAO_MOVE,
    STEP_GUDIAN_CUT_COUNT,
    STEP_GUDIAN_RENTAI_SHOW,
    STEP_GUDIAN_BU_HOU,
    STEP_GUDIAN_BU_QIAN,
    STEP_GUDIAN_YIFU_SHOW,
    STEP_GUDIAN_YIFU_CLICK,
    STEP_GUDIAN_ZHEZHOU_VIEW,
    STEP_GUDIAN_ZHEZHOU_LIST,
    STEP_GUDIAN_HUDIEJIE_VIEW,
    STEP_GUDIAN_HUDIEJIE_LIST,
    STEP_GUDIAN_QUNBAI_VIEW,
    STEP_GUDIAN_QUNBAI_LIST,
    STEP_GUDIAN_END,

    // The hair wash
    STEP_XIFA_DUIHUA_START = 69,  ///< the manager speaks
    STEP_XIFA_REN_CLICK,          ///< tap the customer
    STEP_XIFA_HUFA_SHOW,          ///< over to her hair
    STEP_XIFA_XIUFAGAO,           ///< hair cream
    STEP_XIFA_BIAO_ANIMATE,       ///< wait for it to work
    STEP_XIFA_ZHUANCHANG_XIFA,    ///< over to the basin
    STEP_XIFA_XIFASHUI,           ///< shampoo
    STEP_XIFA_PENTOU_XIFASHUI,    ///< rinse it
    STEP_XIFA_HUFASU,             ///< serum
    STEP_XIFA_PENTOU_HUFASU,      ///< rinse it
    STEP_XIFA_ZHUANCHANG_HUFA,    ///< back to her hair
    STEP_XIFA_CHUIFENGJI,         ///< dry it
    STEP_XIFA_SHANLIANG,          ///< it shines
    STEP_XIFA_END,

    // The checkout
    STEP_JIEZHANG_REN_COME = 83,  ///< the customer comes to the till
    STEP_JIEZHANG_DUIHUA_1,       ///< her first line
    STEP_JIEZHANG_DUIHUA_2,       ///< her second line
    STEP_JIEZHANG_QIAN_SHOW,      ///< she lays out coins
    STEP_JIEZHANG_QIAN_CLICK,     ///< tap them
    STEP_JIEZHANG_SHOUYINJI,      ///< they fly into the till
    STEP_JIEZHANG_END,

    // The sweet bow popup
    STEP_TIANMEI_HUDIEJIE_ADD_PIJIN = 90,  ///< put on the strip
    STEP_TIANMEI_HUDIEJIE_ADD_HUDIEJIE,    ///< put on the bow piece
    STEP_TIANMEI_HUDIEJIE_ADD_KOUZI,       ///< put on the knot
    STEP_TIANMEI_HUDIEJIE_WANZHENG,        ///< the bow is whole
};

}  // namespace boutique
