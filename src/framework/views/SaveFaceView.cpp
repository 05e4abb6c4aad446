/*
 * Dresses the customer's figure from the stored choices and carries her made-up face from one
 * scene to another. Each dresser reads a choice from DataManager, builds a picture name from a
 * folder, a family and a number, and puts it on a layer under "ren". The close-up and the
 * full-length figure share the choices for hair, earrings and necklace and differ only in the
 * folder. The face travels as a capture: onSaveFace stores it in DataManager, and addSaveFace fits
 * it to the face of the view it is called on.
 */
#include "framework/views/SaveFaceView.h"

#include "common/DataManager.h"
#include "framework/effects/ParManager.h"
#include "shell/ScreenManager.h"

namespace boutique {

using namespace engine;

namespace {

const std::string kCloseUp = "t_huazhuang/ren/";
const std::string kFullLength = "t_huanzhaung/ren/";

// Families of the pictures that one choice puts on
const std::string kHairFront = "tfq_";
const std::string kHairBack = "tfh_";
const std::string kEyes = "tk_";
const std::string kEarrings = "ez_";
const std::string kNecklace = "xl_";
const std::string kHeadWear = "ts_";
const std::string kSocks = "wz_";
const std::string kShoes = "x_";

DataManager& choices() {
    return DataManager::getInstance();
}

void sweep(Node& layer, bool withEffect) {
    if (withEffect) ParManager::getInstance().addHuanZhuangParticle(layer, true);
}

void sparkle(Node& layer, bool withEffect) {
    if (withEffect) ParManager::getInstance().addHuanZhuangParticle(layer, false);
}

void sparkleTwice(Node& layer, bool withEffect, Vec2 first, Vec2 second) {
    if (withEffect) ParManager::getInstance().addHuanZhuangParticleErHuan(layer, false, first, second);
}

/// Where the pictures of the body and the gloves lie: those in "wo/" close the hand that holds an item.
std::string handFolder(bool holding) {
    return holding ? kFullLength + "wo/" : kFullLength;
}

}  // namespace

std::optional<Rect> SaveFaceView::shownArea(const Node& node) {
    // A hidden node takes its whole subtree out of the area. A node without a size adds nothing
    // itself, but its children still count, so hair that reaches beyond a small face widens the
    // result. Null means that nothing in the tree has a visible extent.
    if (!node.isVisible()) return std::nullopt;
    std::optional<Rect> area;
    if (!node.size().empty()) area = node.worldBox();
    for (const Node& child : node.children()) {
        const std::optional<Rect> inner = shownArea(child);
        if (!inner) continue;
        area = area ? area->united(*inner) : inner;
    }
    return area;
}

void SaveFaceView::onSaveFace() {
    Node& face = ui().child("ren/face");
    const Size window = windowSize();
    // Only the face's part of the window is kept: the rest would be transparent.
    const Rect whole{{}, window};
    const Rect area = shownArea(face).value_or(whole).intersection(whole);
    // The whole window stands in when the face shows nothing or lies outside it, so the texture is
    // not made with an empty area.
    choices().setSaveFace(create<RenderTexture>(area.size.empty() ? whole : area));
    RenderTexture& saved = add(choices().getSaveFace());
    saved.capture(face);

    // The face's centre becomes the origin of the capture, and its size on screen the capture's size.
    const Vec2 center = face.worldPosition();
    const Rect& captured = saved.area();
    // The anchor is a fraction of the captured area and need not be the middle. With the face's
    // centre at x 300 and an area that starts at 200 and is 400 wide, it is 0.25. Hair that hangs
    // further to one side therefore does not push the face off centre later.
    saved.picture().setAnchor({(center.x - captured.left()) / captured.size.width,
                               (center.y - captured.bottom()) / captured.size.height});
    // This is the size of the face alone, not of the captured area, because addSaveFace scales by
    // it. A face 200 wide at a screen scale of 1.5 is stored as 300.
    saved.setSize({face.size().width * ScreenManager::getScreenNodeScaleX(face),
                   face.size().height * ScreenManager::getScreenNodeScaleY(face)});
    // The capture stays a child of this view, a full window's width and height away from the
    // origin, so it does not cover the face it was taken from.
    saved.setPosition({-window.width, -window.height});
}

void SaveFaceView::addSaveFace() {
    const std::shared_ptr<RenderTexture> saved = choices().getSaveFace();
    // Without a capture the face keeps its own parts. The size check also guards the divisions
    // below against zero.
    if (!saved || saved->size().empty()) return;
    Node& face = ui().child("ren/face");
    face.removeAllChildren();
    face.add(saved);
    saved->setPosition(face.size().center());
    // A capture stored as 300 wide goes into a face 60 wide at scale 0.2. Width and height are
    // scaled apart, so it fits the face's box exactly.
    saved->setScale({face.size().width / saved->size().width, face.size().height / saved->size().height});
}

void SaveFaceView::dressCustomer() {
    // The plain face and body come first, and the capture is then laid into the face. Effects are
    // off for the pieces that have one, since the outfit appears all at once and not as a choice
    // just made. The held item is not put on here.
    wear("face", kFullLength + "tou_", choices().getGuKe());
    wear("shenti", kFullLength + "st_", choices().getGuKe());
    addSaveFace();
    addZhuangBanYiFu();
    addZhuangBanPiJian();
    addZhuangBanChenShan();
    addZhuangBanZheZhou();
    addZhuangBanQunBai();
    addZhuangBanHuDieJie();
    addZhuangBanTouFa(false);
    addZhuangBanTouShi(false);
    addZhuangBanShouTao(false);
    addZhuangBanErHuan(false);
    addZhuangBanXiangLian(false);
    addZhuangBanXieZi(false);
    addZhuangBanWaZi(false);
}

Sprite& SaveFaceView::wear(const std::string& layer, const std::string& family, int number) {
    // The layer is a path below "ren", so "face/yanjing" reaches into the face. The sprite is
    // returned so that the caller can lay an effect over it.
    Sprite& sprite = ui().sprite("ren/" + layer);
    sprite.setPicture(numberedPicture(family, number));
    return sprite;
}

void SaveFaceView::wearDecoration(const std::string& layer, const std::string& kind, int sweet, int gothic,
                                  int classical) {
    // In these families' names 2 is classical and 3 gothic, unlike the style codes.
    switch (choices().getFengGe()) {
    case FENGGE_TIANMEI: wear(layer, kFullLength + kind + "1_", sweet); break;
    case FENGGE_GETE: wear(layer, kFullLength + kind + "3_", gothic); break;
    default: wear(layer, kFullLength + kind + "2_", classical);
    }
}

void SaveFaceView::wearHair(const std::string& folder, bool withEffect) {
    // Front and back hair lie on separate layers, with the body able to come between them, and
    // must share one number to match. The effect plays on the front layer alone.
    sweep(wear("toufa_qian", folder + kHairFront, choices().getZhuangBanTouFa()), withEffect);
    wear("toufa_hou", folder + kHairBack, choices().getZhuangBanTouFa());
}

void SaveFaceView::wearEarrings(const std::string& folder, bool withEffect) {
    sparkleTwice(wear("erhuan", folder + kEarrings, choices().getZhuangBanErHuan()), withEffect, {0.2f, 0.5f},
                 {0.8f, 0.5f});
}

void SaveFaceView::addHuaZhuangYanJing(bool withEffect) {
    sweep(wear("face/yanjing", kCloseUp + kEyes, choices().getHuaZhuangYanJing()), withEffect);
}

void SaveFaceView::addHuaZhuangTouFa(bool withEffect) {
    wearHair(kCloseUp, withEffect);
}

void SaveFaceView::addHuaZhuangErHuan(bool withEffect) {
    wearEarrings(kCloseUp, withEffect);
}

void SaveFaceView::addHuaZhuangXiangLian(bool withEffect) {
    sparkle(wear("xianglian", kCloseUp + kNecklace, choices().getZhuangBanXiangLian()), withEffect);
}

void SaveFaceView::addZhuangBanYiFu() {
    // Here the style code goes into the family name as it is, unlike in wearDecoration, and the
    // fabric picks the number.
    wear("yifu", kFullLength + "yf" + std::to_string(choices().getFengGe()) + "_", choices().getBu());
}

void SaveFaceView::addZhuangBanPiJian() {
    const bool isGothic = choices().getFengGe() == FENGGE_GETE;
    // Only the gothic style has this layer. It is hidden for the others, so a picture left on it
    // from before cannot show.
    ui().child("ren/pijian").setVisible(isGothic);
    if (isGothic) wear("pijian", kFullLength + "pj3_", choices().getBu());
}

void SaveFaceView::addZhuangBanChenShan() {
    const bool isClassical = choices().getFengGe() == FENGGE_GUDIAN;
    ui().child("ren/chenshan").setVisible(isClassical);
    // The front layer of the shirt is hidden whatever the style; only "chenshan" is used on this
    // figure.
    ui().child("ren/chenshan_qian").setVisible(false);
    if (isClassical) wear("chenshan", kFullLength + "pj2_", choices().getGuDianChenShan());
}

void SaveFaceView::addZhuangBanZheZhou() {
    wearDecoration("zhezhou", "zhezhou", choices().getTianMeiZheZhou(), choices().getGeTeZheZhou(),
                   choices().getGuDianZheZhou());
}

void SaveFaceView::addZhuangBanQunBai() {
    wearDecoration("qunbai", "qunbai", choices().getTianMeiQunBai(), choices().getGeTeQunBai(),
                   choices().getGuDianQunBai());
}

void SaveFaceView::addZhuangBanHuDieJie() {
    wearDecoration("hudiejie", "hua", choices().getTianMeiHuDieJi(), choices().getGeTeHuDieJi(),
                   choices().getGuDianHuDieJi());
}

void SaveFaceView::addZhuangBanTouFa(bool withEffect) {
    wearHair(kFullLength, withEffect);
}

void SaveFaceView::addZhuangBanErHuan(bool withEffect) {
    wearEarrings(kFullLength, withEffect);
}

void SaveFaceView::addZhuangBanXiangLian(bool withEffect) {
    sparkle(wear("xianglian", kFullLength + kNecklace, choices().getZhuangBanXiangLian()), withEffect);
}

void SaveFaceView::addZhuangBanShouTao(bool withEffect) {
    // Whether the hand is closed is read from the picture on the held-item layer, not from the
    // stored choice, so the glove matches what is on screen. Picture 0 of that family means an
    // empty hand.
    const bool holding = ui().sprite("ren/shouchi").picture() != numberedPicture(kFullLength + "zs_", 0);
    sparkleTwice(wear("shoutao", handFolder(holding) + "shou_", choices().getZhuangBanShouTao()), withEffect,
                 {0.16f, 0.37f}, {0.89f, 0.28f});
}

void SaveFaceView::addZhuangBanShouChi(bool withEffect) {
    // With item 3 and glove 2, the body and glove number 2 both come from "wo/". With item 0 both
    // come from the plain folder.
    const int item = choices().getZhuangBanShouChi();
    sparkle(wear("shouchi", kFullLength + "zs_", item), withEffect);
    // The hand closes around what it holds, in its glove if it wears one, and opens when it lets go.
    wear("shenti", handFolder(item != 0) + "st_", choices().getGuKe());
    // The glove is changed directly and not through addZhuangBanShouTao, so the effect plays only
    // on the item.
    wear("shoutao", handFolder(item != 0) + "shou_", choices().getZhuangBanShouTao());
}

void SaveFaceView::addZhuangBanTouShi(bool withEffect) {
    sparkle(wear("toushi", kFullLength + kHeadWear, choices().getZhuangBanTouShi()), withEffect);
}

void SaveFaceView::addZhuangBanWaZi(bool withEffect) {
    sweep(wear("wazi", kFullLength + kSocks, choices().getZhuangBanWaZi()), withEffect);
}

void SaveFaceView::addZhuangBanXieZi(bool withEffect) {
    sparkle(wear("xiezi", kFullLength + kShoes, choices().getZhuangBanXieZi()), withEffect);
}

std::vector<std::string> SaveFaceView::picturesOf(Dresser dress, int item) {
    // The item is an argument and not read from the choices, so the answer also holds for one that
    // has not been chosen yet. These names must stay in step with what the dressers put on.
    if (dress == &SaveFaceView::addZhuangBanShouChi) {
        // The body and the glove change with the hand; the body's picture is the largest of them.
        const std::string hand = handFolder(item != 0);
        return {numberedPicture(kFullLength + "zs_", item),
                numberedPicture(hand + "st_", choices().getGuKe()),
                numberedPicture(hand + "shou_", choices().getZhuangBanShouTao())};
    }
    // Each row pairs a dresser with the families that it wears under one number. Hair has two, so
    // item 5 gives the front and back pictures number 5. A dresser without a row yields an empty
    // list.
    static const std::pair<Dresser, std::vector<std::string>> kWorn[] = {
        {&SaveFaceView::addHuaZhuangTouFa, {kCloseUp + kHairFront, kCloseUp + kHairBack}},
        {&SaveFaceView::addHuaZhuangYanJing, {kCloseUp + kEyes}},
        {&SaveFaceView::addHuaZhuangErHuan, {kCloseUp + kEarrings}},
        {&SaveFaceView::addHuaZhuangXiangLian, {kCloseUp + kNecklace}},
        {&SaveFaceView::addZhuangBanTouShi, {kFullLength + kHeadWear}},
        {&SaveFaceView::addZhuangBanWaZi, {kFullLength + kSocks}},
        {&SaveFaceView::addZhuangBanXieZi, {kFullLength + kShoes}},
    };
    std::vector<std::string> pictures;
    for (const auto& [dresser, families] : kWorn) {
        if (dresser != dress) continue;
        for (const std::string& family : families) {
            pictures.push_back(numberedPicture(family, item));
        }
    }
    return pictures;
}

}  // namespace boutique
