#include "app/Preloads.h"

namespace boutique {

using namespace engine;

std::vector<std::string> filesOpenedDuring(CURRENTSCENE scene) {
    switch (scene) {
    case SCENE_HOME: return {"language/language.csb"};
    // The review popup opens in the hall of later visits.
    case SCENE_DATING: return {"t_csb/diannei_xuanze.csb", "t_csb/pinglun.csb"};
    // A workshop reads its popups' pictures itself, each while the steps before it play.
    case SCENE_TIANMEI: return {"t_csb/1_bu.csb"};
    case SCENE_GETE: return {"t_csb/2_bu.csb"};
    case SCENE_GUDIAN: return {"t_csb/3_yangshi.csb", "t_csb/3_bu.csb"};
    case SCENE_XIFA: return {"t_csb/xifa_duihua.csb", "t_csb/xifa_ui.csb"};
    // The photo button opens the screenshot panel over its own backing.
    case SCENE_PINGFEN:
        return {"t_csb/pingfen_end.csb", "printscreen/printscreen.csb",
                "printscreen/printscreen_alpha_bg.png"};
    default: return {};
    }
}

std::vector<std::string> filesForTheNextScene(CURRENTSCENE scene) {
    // The next visit begins without a loading cover. Its hall was read under the checkout's cover, beside
    // all of the checkout's pictures, which made the game's highest memory.
    if (scene == SCENE_JIEZHANG) {
        return {"t_csb/diannei_bj.csb", "t_csb/diannei.csb", "t_csb/diannei_xuanze.csb", "t_csb/pinglun.csb"};
    }
    return {};
}

std::vector<std::string> texturesOfTheFirstFrame() {
    // the button bar, hidden behind the logo, with its more-games button
    return {"mainbtn_home.png", "mainbtn_music_on.png", "mainbtn_music_off.png", "mainbtn_save.png",
            "mainbtn_common.png", "mainbtn_map.png", "mainbtn_set_on.png", "mainbtn_set_off.png",
            "mainbtn_next.png", "nxad/nxad_shuping/app_home1.png", "nxad/gleam_1.png", "nxad/gleam_2.png",
            "nxad/gleam_3.png", "nxad/gleam_4.png",
            // the backing of the banner, and the sparkle over every scene
            "ad.png", "hei.png", "particle/textures/sparkle.png",
            // the logo scene
            "loader/logo.png", "loader/track.png", "loader/progress.png"};
}

}  // namespace boutique
