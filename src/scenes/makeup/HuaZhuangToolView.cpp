/*
 * Runs the make-up tray, where a tool can be tapped to open its list or, for some tools, dragged
 * onto the face. A dragged brush paints its part of the face in the colour held by DataManager,
 * through DrawManager, while the hairbrush just opens the hair list when it reaches the customer.
 * The lists belong to the parent scene, so each request for one goes through scene().
 */
#include "scenes/makeup/HuaZhuangToolView.h"

#include "framework/effects/ParManager.h"
#include "framework/painting/DrawManager.h"
#include "framework/views/Marks.h"
#include "scenes/makeup/Brushes.h"
#include "scenes/makeup/HuaZhuangView.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kPaintRadius = 50;
constexpr Vec2 kHairbrushTip{-0.64f, 0.63f};

// The keys are the names of the tool nodes in the layout; a renamed node would fall through to
// HUAZHUANG_NONE and open no list.
constexpr std::pair<std::string_view, HUAZHUANG_LIST> kListsByTool[] = {
    {"toufa", HUAZHUANG_TOUFA},     {"meimao", HUAZHUANG_MEIMAO}, {"yanjing", HUAZHUANG_YANJING},
    {"yanying", HUAZHUANG_YANYING}, {"jiemao", HUAZHUANG_JIEMAO}, {"saihong", HUAZHUANG_SAIHONG},
    {"kouhong", HUAZHUANG_KOUHONG}, {"erhuan", HUAZHUANG_ERHUAN}, {"xianglian", HUAZHUANG_XIANGLIAN},
};

HUAZHUANG_LIST listOf(const Node& tool) {
    for (const auto& [name, list] : kListsByTool) {
        if (name == tool.name()) return list;
    }
    return HUAZHUANG_NONE;
}

}  // namespace

HuaZhuangView& HuaZhuangToolView::scene() const {
    // The cast is unchecked, so this tray may be added only to a HuaZhuangView.
    return static_cast<HuaZhuangView&>(*parent());
}

void HuaZhuangToolView::onRun() {
    loadUI("t_csb/huazhuang_ui.csb", ALIGN_CENTER_BOTTOM, SCALE_FULL_X);
    setMaxPage(5);
    initPage(false);
}

// The painted face has been captured by now, and the next customer must come with a clean one.
void HuaZhuangToolView::onExit() {
    // Goes by the brush table, so a brush added there is cleaned up here as well.
    for (const Brush& brush : allBrushes()) {
        DrawManager::getInstance().clearDrawImage(brush.basePicture);
    }
    MoveToolView::onExit();
}

void HuaZhuangToolView::decodePage() {
    // Asks for no list when a page is set up, so a list opened from another page's tool does not
    // stay on show.
    scene().addList(HUAZHUANG_NONE);
}

void HuaZhuangToolView::onToolClick(const Touch&) {
    initTool();
    onToolClickShake();
    if (const HUAZHUANG_LIST list = listOf(*getClickNode()); list != HUAZHUANG_NONE) scene().addList(list);
}

bool HuaZhuangToolView::onToolDropBegan(const Touch& touch) {
    initTool();
    // Brushes come first, then the hairbrush. Eyes, earrings and necklace have neither a brush nor
    // the name "toufa", so they cannot be dragged and answer to a tap.
    if (const Brush* brush = brushOf(listOf(*getClickNode()))) {
        pickUp(*brush, touch);
        return true;
    }
    if (!isClickNode("toufa")) return false;
    setDropNode(getClickNode());
    onDropBegin(touch, "", false, 0, 1.2f, false);
    return true;
}

void HuaZhuangToolView::pickUp(const Brush& brush, const Touch& touch) {
    setDropNode(getClickNode());
    onDropBegin(touch, brush.dragPicture, brush.leavesCaseBehind, 0, 0.8f, false);
    DrawManager::getInstance().onDrawBegan(touch.location);
    // Opens the brush's own colours as the drag starts, so a drag shows the same list as a tap on
    // that tool.
    scene().addList(brush.colours);

    ParticleSystem& glitter =
        ParManager::getInstance().addNodeParticle("particle/huazhuang/particle_bi.plist", *getDropingView());
    glitter.setZ(-1);
    glitter.setPosition(brush.glitter);
}

void HuaZhuangToolView::onToolDropMoved(const Touch& touch) {
    if (!isDragShown()) return;
    // Goes by the dragged tool. onToolDropBegan starts drags for brushes and "toufa" alone, so a
    // null brush here means the hairbrush.
    if (const Brush* brush = brushOf(listOf(*getDropNode()))) {
        paint(*brush, touch);
    } else {
        brushHair(touch);
    }
    onDropMove(touch);
}

void HuaZhuangToolView::paint(const Brush& brush, const Touch& touch) {
    const Vec2 tip = pointOnDragCopy(touch, brush.tip);
    // Read afresh on each move through the brush's getter, so painting follows the colour stored
    // at that moment. Colour 3 of the lipstick selects number 3 of the "t_huazhuang/ren/kh_"
    // pictures.
    const int colour = (DataManager::getInstance().*brush.colour)();
    Sprite& part = scene().ui().sprite(brush.facePart);
    DrawManager::getInstance().drawImage(&part, tip, brush.basePicture,
                                         numberedPicture(brush.paintedPrefix, colour), DRAWTYPE_COPY,
                                         kPaintRadius, true);
    // The brushing sound depends on the tip, not the finger, being over the face part.
    if (getIsClickNode(part, tip)) SoundManager::getInstance().playTimeEffect("shua.mp3", 0.3f);
}

// The copy's opacity remembers that this drag has asked for the list already.
void HuaZhuangToolView::brushHair(const Touch& touch) {
    Sprite& hairbrush = *getDropingView();
    // Once the copy is marked busy, the rest of this drag returns here, and a list the player has
    // since changed is not opened again.
    if (!marks::isDone(hairbrush)) return;
    if (!getIsClickNode(scene().ui().child("ren"), pointOnDragCopy(touch, kHairbrushTip))) return;
    hairbrush.setOpacity(marks::kBusy);
    scene().addList(HUAZHUANG_TOUFA);
}

void HuaZhuangToolView::onToolDropEnded(const Touch& touch) {
    // Without a dragged tool there is no drawing or drag to end.
    if (!getDropNode()) return;
    DrawManager::getInstance().onDrawEnd();
    onDropEnd(touch);
}

}  // namespace boutique
