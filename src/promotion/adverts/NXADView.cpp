/*
 * Shows the current advert as a popup, either a picture card or a video followed by a card. Both
 * share the touch handling of AdvertPopup, which finds the card and its close button through the
 * subclass. The advert is the first in NXADManager's list, and the manager is told of a tap on the
 * card and of the close.
 */
#include "promotion/adverts/NXADView.h"

#include "framework/effects/EffectManager.h"
#include "promotion/client/NXADManager.h"
#include "shell/ScreenManager.h"

namespace boutique {

using namespace engine;

namespace {

/// An empty record when there is no advert.
NXAD_TYPE currentAdvert() {
    // Returns a copy, so that an empty list can yield a blank record in the same way.
    const std::vector<NXAD_TYPE>& adverts = NXADManager::getInstance().adverts;
    return adverts.empty() ? NXAD_TYPE{} : adverts.front();
}

// One and a half window widths across, at half height: in a window 640 wide, x is 960.
Vec2 beyondRightEdge() {
    return windowSize().at({1.5f, 0.5f});
}

Sprite& addNamed(Node& parent, const std::string& picture, std::string name, Vec2 position) {
    Sprite& sprite = parent.emplace<Sprite>(picture);
    sprite.setName(std::move(name));
    sprite.setPosition(position);
    return sprite;
}

}  // namespace

// Starts half a window width left of the left edge and keeps the part's own height, so the slide
// is level.
void AdvertPopup::addComeAction(Node& part) {
    promotion::slideIn(*this, part, {-0.5f * windowSize().width, part.position().y});
}

// Claims every touch, so that none reaches what lies below. Buttons are picked only while the
// popup stands still; during a slide the click node stays null and onTouchEnded does nothing.
bool AdvertPopup::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    if (promotion::isStanding(*this)) pickClickNode({closeButton(), card()}, touch);
    return true;
}

void AdvertPopup::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    promotion::playTap();
    // Opening the advert leaves the popup in place; the lines below serve the close button alone.
    if (getClickNode() == &card()) return NXADManager::getInstance().clickNXAD();
    promotion::bounce(closeButton());
    addExitAction();
    NXADManager::getInstance().closeNXAD();
}

void NXADView::onRun() {
    addGrayLayer();
    loadUI(promotion::asset("nxad_chaye.csb"), ALIGN_CENTER, SCALE_SMALL, kShortDesignSize);
    Sprite& play = ui().sprite("play");
    if (promotion::isChinese()) play.setPicture(promotion::asset("play_z.png"));
    EffectManager::getInstance().playShake(play);
    // An advert without a picture leaves the layout's placeholder showing.
    if (TexturePtr picture = currentAdvert().advert_png) replacePlaceholder(std::move(picture));
    addComeAction(ui());
}

// Gives the advert the placeholder's place and size, whatever the picture's own size. Both are
// read before the placeholder is removed, since its reference is not valid to use after that.
void NXADView::replacePlaceholder(TexturePtr picture) {
    Node& placeholder = card().child("icon");
    Sprite& advert = card().add(create<Sprite>(std::move(picture)), -1);
    advert.setPosition(placeholder.position());
    advert.setSize(placeholder.box().size);
    placeholder.removeFromParent();
}

// Leaves to the left by a full window width, the side it came from.
void NXADView::addExitAction() {
    promotion::slideOut(*this, ui(), ui().position() - Vec2{windowSize().width, 0});
}

// Builds the hidden card first and then plays the video. The card is brought in by
// addVideoCallback, once the video reports its end.
void NXADVideoView::onRun() {
    addGrayLayer();
    addCard();
    VideoPlayer& video = emplace<VideoPlayer>(windowSize());
    video.setName("video");
    video.setPosition(windowSize().center());
    video.setCallback(std::bind_front(&NXADVideoView::addVideoCallback, this));
    video.play(currentAdvert().advert_video);
}

void NXADVideoView::addCard() {
    // The names given here are the ones that card() and closeButton() search for; renaming one
    // breaks the lookup.
    Sprite& ad = addNamed(*this, "nxad/bg.png", "ad", windowSize().center());
    // A picture without a size offers nothing to fit to the screen, so its scale is left alone.
    if (!ad.size().empty()) ad.setScale(0.8f * ScreenManager::getScreenSmallScale(ad.size()));
    ad.setVisible(false);
    // The places of both buttons are relative to the card, so they move with it when it slides.
    addNamed(ad, "nxad/X.png", "close", {653.8f, 1010.3f});
    addNamed(ad, "nxad/play.png", "play", {351.5f, 63.9f});
}

// Events other than the end of the video are ignored, so the card stays hidden until then.
void NXADVideoView::addVideoCallback(Node* sender, VideoEvent event) {
    if (event != VideoEvent::completed) return;
    const auto bringCard = [this] {
        card().setVisible(true);
        addComeAction(card());
    };
    // The steps run in turn on the video node: it slides off to the right, the card starts to come
    // in, and the node removes itself. Removal is last because the node carries the sequence.
    sender->run(sequence(moveTo(promotion::kSlideSeconds, beyondRightEdge()), call(bringCard), removeSelf()));
}

void NXADVideoView::addExitAction() {
    // Unlike the picture advert, the card leaves to the right, opposite to where it came from.
    promotion::slideOut(*this, card(), beyondRightEdge());
}

}  // namespace boutique
