/*
 * Builds one contact sheet for each list of items and one of random outfits. A look is a list of
 * entries for the choice record; it is applied, shown in the make-up or dressing scene, drawn to a
 * texture and cut down to the framed part. The sheet then takes the photos row by row. All looks
 * go through the same singletons, so each one sets every list anew and nothing is left over from
 * the look before.
 */
#include <random>

#include "scenes/dressup/ZhuangBanView.h"
#include "scenes/makeup/Brushes.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "tour/Tours.h"

namespace boutique {

using namespace engine;

namespace {

using Data = DataManager;
using Setter = void (Data::*)(int);
/// Entries for the choice record; a later one overrides an earlier.
using Look = std::vector<std::pair<Setter, int>>;

/// What a sheet shows of each look.
struct Framing {
    CURRENTSCENE scene;
    Rect part;  ///< of the design
};

// A rectangle is its origin, then its size, in design units: this one spans x from 90 to 510 and y
// from 450 to 850.
constexpr Framing kFace{SCENE_HUAZHUANG, {{90, 450}, {420, 400}}};
constexpr Framing kPortrait{SCENE_HUAZHUANG, {{0, 240}, {620, 800}}};
constexpr Framing kBust{SCENE_ZHUANGBAN, {{125, 700}, {400, 410}}};
constexpr Framing kLegs{SCENE_ZHUANGBAN, {{195, 170}, {260, 330}}};
constexpr Framing kWhole{SCENE_ZHUANGBAN, {{40, 160}, {500, 950}}};

// One list of items and how to show it. Items count from 1. The plain item is what a customer
// wears from this list while another rack is on show.
struct Rack {
    const char* name;
    Framing framing;
    int itemCount;
    /// One for every style, or one for all. Null for a style that lacks this list.
    std::vector<Setter> setters;
    int plainItem = 1;
};

// Setters stand in the order of the style numbers. The fabrics repeat one setter three times
// because looksOf goes through all the styles only for racks with more than one setter.
const Rack kRacks[] = {
    {"hair", kPortrait, 12, {&Data::setZhuangBanTouFa}},
    {"eyes", kFace, 12, {&Data::setHuaZhuangYanJing}},
    {"brows", kFace, 12, {&Data::setHuaZhuangMeiMao}},
    {"eye-shadow", kFace, 12, {&Data::setHuaZhuangYanYing}, 0},
    {"lashes", kFace, 12, {&Data::setHuaZhuangJieMao}, 0},
    {"blush", kFace, 12, {&Data::setHuaZhuangSaiHong}, 0},
    {"lipstick", kFace, 12, {&Data::setHuaZhuangKouHong}},
    {"earrings", kPortrait, 12, {&Data::setZhuangBanErHuan}, 0},
    {"necklaces", kPortrait, 12, {&Data::setZhuangBanXiangLian}, 0},
    {"head-wear", kBust, 12, {&Data::setZhuangBanTouShi}, 0},
    {"gloves", kWhole, 12, {&Data::setZhuangBanShouTao}, 0},
    {"hand-held", kWhole, 12, {&Data::setZhuangBanShouChi}, 0},
    {"socks", kLegs, 12, {&Data::setZhuangBanWaZi}, 0},
    {"shoes", kLegs, 12, {&Data::setZhuangBanXieZi}},
    {"fabrics", kWhole, 6, {&Data::setBu, &Data::setBu, &Data::setBu}},
    {"pleats", kWhole, 6, {&Data::setTianMeiZheZhou, &Data::setGeTeZheZhou, &Data::setGuDianZheZhou}},
    {"hems", kWhole, 6, {&Data::setTianMeiQunBai, &Data::setGeTeQunBai, &Data::setGuDianQunBai}},
    {"bows", kWhole, 6, {&Data::setTianMeiHuDieJi, &Data::setGeTeHuDieJi, &Data::setGuDianHuDieJi}},
    {"shirts", kWhole, 4, {nullptr, nullptr, &Data::setGuDianChenShan}},
};

/// A customer in a style, with the item of every rack that `pick` says.
Look lookOf(int customer, int style, const std::function<int(const Rack&)>& pick) {
    Look look{{&Data::setGuKe, customer}, {&Data::setFengGe, style}};
    for (const Rack& rack : kRacks) {
        // Style 3 takes the third of three setters, while a single setter serves every style, as
        // anything % 1 is 0. A null setter adds no entry.
        if (const Setter set = rack.setters[(style - 1) % rack.setters.size()])
            look.emplace_back(set, pick(rack));
    }
    return look;
}

/// The customers take turns, so that a sheet shows all skin tones.
std::vector<Look> looksOf(const Rack& shown) {
    std::vector<Look> looks;
    for (int row = 0; row < std::ssize(shown.setters); ++row) {
        // A null setter ends its row before it starts, so the shirts give only the four looks of
        // the third style.
        for (int item = 1; shown.setters[row] && item <= shown.itemCount; ++item) {
            // Most lists run through four sweet, four classical and four gothic items.
            constexpr FENGGE kUsualStyles[] = {FENGGE_TIANMEI, FENGGE_GUDIAN, FENGGE_GETE};
            // With a single setter, items 1 to 4 take the first style, 5 to 8 the second and 9 to
            // 12 the third. More than 12 items would run past the array.
            const int style = shown.setters.size() > 1 ? row + 1 : kUsualStyles[(item - 1) / 4];
            // Item 1 goes to customer 2 in row 0 and to customer 3 in row 1. Adding the row keeps
            // a column of a six-item list from showing the same customer all the way down.
            looks.push_back(lookOf((item + row) % 3 + 1, style, [&](const Rack& rack) {
                // Compares addresses, so `shown` must be the very element of kRacks. A copy would
                // match nothing, and every look would come out plain.
                return &rack == &shown ? item : rack.plainItem;
            }));
        }
    }
    return looks;
}

std::vector<Look> randomOutfits(unsigned seed) {
    std::mt19937 dice(seed);
    std::vector<Look> looks;
    for (int index = 0; index < 24; ++index) {
        // Eight outfits for each of styles 1 to 3. With eight columns, each style fills one row of
        // the sheet.
        looks.push_back(lookOf(index % 3 + 1, index / 8 + 1, [&](const Rack& rack) {
            // For 12 items this gives 1 to 12, never 0, so no list is left out. The generator's
            // raw output is fixed by the C++ standard, so a seed gives the same outfits
            // everywhere; the standard distributions do not promise that.
            return static_cast<int>(dice() % rack.itemCount) + 1;
        }));
    }
    return looks;
}

/// A scene takes some choices back as it is built, so they are made both before and after.
template <class View>
View& enter(CURRENTSCENE scene, const Look& look) {
    const auto choose = [&] {
        for (const auto& [set, item] : look) {
            (Data::getInstance().*set)(item);
        }
    };
    choose();
    ScreenManager::getInstance().changeScene(scene, false);
    choose();
    return Game::get<View>();
}

SaveFaceView& makeUp(const Look& look) {
    auto& view = enter<HuaZhuangView>(SCENE_HUAZHUANG, look);
    view.addHuaZhuangYanJing(false);
    view.addHuaZhuangTouFa(false);
    view.addHuaZhuangErHuan(false);
    view.addHuaZhuangXiangLian(false);
    // Paints the face directly from the record: each brush names the getter of its colour, the
    // sprite it paints and the prefix of the pictures.
    for (const Brush& brush : allBrushes()) {
        const int colour = (Data::getInstance().*brush.colour)();
        view.ui().sprite(brush.facePart).setPicture(numberedPicture(brush.paintedPrefix, colour));
    }
    return view;
}

SaveFaceView& dressUp(const Look& look) {
    // The returned view is dropped, as the next line moves on to another scene.
    makeUp(look);  // the full-length heads have no faces of their own
    auto& view = enter<ZhuangBanView>(SCENE_ZHUANGBAN, look);
    view.addZhuangBanTouShi(false);
    view.addZhuangBanShouTao(false);
    view.addZhuangBanShouChi(false);
    view.addZhuangBanWaZi(false);
    view.addZhuangBanXieZi(false);
    return view;
}

/// Leaves out what does not fit.
void paste(Image& target, const Image& picture, int left, int top) {
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            // The test also allows negative offsets, which is how photograph uses this function to
            // crop.
            if (target.contains(left + column, top + row))
                target.at(left + column, top + row) = picture.at(column, row);
        }
    }
}

/// The customer before her backdrop, without trays or bar.
Image photograph(Game& game, const Framing& framing, const Look& look) {
    const SaveFaceView& view = framing.scene == SCENE_HUAZHUANG ? makeUp(look) : dressUp(look);
    game.frame();
    const auto film = create<RenderTexture>(windowSize());
    // The backdrop goes first, since the second capture is drawn over it.
    film->capture(view.backdrop());
    film->capture(view.ui());
    const Image whole = film->image();

    const Rect part = view.ui().toWorldTransform()(framing.part);
    Image photo(static_cast<int>(part.size.width), static_cast<int>(part.size.height));
    // World heights count from the bottom and image rows from the top. With a film 1000 high and a
    // part whose top is at 900, the offset is -100, which drops the 100 rows above the part.
    paste(photo, whole, -static_cast<int>(part.left()), static_cast<int>(part.top()) - whole.height());
    return photo;
}

Image sheetOf(Game& game, const Framing& framing, const std::vector<Look>& looks, int columns) {
    const int count = static_cast<int>(looks.size());
    // Four looks on a sheet of six columns would leave two columns blank. With no looks the loop
    // below does not run, so nothing is divided by 0.
    columns = std::min(columns, count);
    Image sheet;
    for (int index = 0; index < count; ++index) {
        const Image photo = photograph(game, framing, looks[index]);
        // The size of a photo is known only once the first is taken. The row count rounds up: 18
        // looks in 6 columns give (18 + 5) / 6 = 3 rows.
        if (sheet.empty())
            sheet = Image(columns * photo.width(), (count + columns - 1) / columns * photo.height());
        // In six columns, index 7 lands in the second column of the second row.
        paste(sheet, photo, index % columns * photo.width(), index / columns * photo.height());
    }
    return sheet;
}

}  // namespace

void tourWardrobe(Game& game, Album& album, unsigned seed) {
    for (const Rack& rack : kRacks) {
        album.add(rack.name, sheetOf(game, rack.framing, looksOf(rack), 6));
    }
    album.add("outfits", sheetOf(game, kWhole, randomOutfits(seed), 8));
}

}  // namespace boutique
