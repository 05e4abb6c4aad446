/*
 * Builds the button bar, fits it to the scene and animates it. The settings button is a pair of
 * items that swap: onSetOn spreads the fan, onSetOff folds it, and the visibility of setOffItem
 * serves as the open state that decides whether stray touches are taken. Moves from place to place
 * go through restart, so that a new one replaces the one under way. fanMenuPos and zhuanNiuPos
 * keep the resting places from which slideAside works out its targets. onNext chooses the next
 * scene from the current one.
 */
#include "shell/ButtonLayer.h"

#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "promotion/SDKManager.h"
#include "promotion/games/NXAppHomeView.h"
#include "shell/PrintScreenView.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr float kFanSeconds = 0.3f;

float buttonScale() {
    return 0.8f * smallScale();
}

void playClick() {
    SoundManager::getInstance().playEffect("click_btn.mp3");
}

/// Unlike other presses this leaves the button's actions running, or one tapped in flight would stay where it
/// is.
void bounce(Node& button) {
    button.run(EffectManager::pressBounce({buttonScale(), buttonScale()}));
}

// Swings between 0.8 and 1.2 times the given scale. As the whole vector is multiplied, lastItem
// with its negative x stays mirrored.
Action pulse(Vec2 scale) {
    return repeatForever(scaleTo(1.5f, scale * 0.8f), scaleTo(1.5f, scale * 1.2f));
}

/// One settings button twists and gives way to the other.
void swapSettingsButtons(Node& leaving, Node& coming) {
    leaving.run(sequence(rotateTo(kFanSeconds / 2, 60), rotateTo(kFanSeconds / 2, 0), hide()));
    coming.run(sequence(delay(kFanSeconds), show()));
}

Action swing(Vec2 place, float angle, Easing easing) {
    return sequence(together(moveTo(kFanSeconds, place, easing), rotateTo(kFanSeconds, angle)),
                    rotateTo(0.1f, 0));
}

/// Replaces the node's movement, and lets a bounce end.
void restart(Node& node, Action movement) {
    constexpr int kMovementTag = 1;
    node.stopActions(kMovementTag);
    node.run(std::move(movement).tagged(kMovementTag));
}

void fanOut(Node& button, Vec2 place, float angle = -60) {
    restart(button, swing(place, angle, ease::backOut));
}

void fanIn(Node& button, Vec2 place) {
    restart(button, swing(place, -60, ease::backIn));
}

void foldAway(Node& button, float angle = -60) {
    // The hide belongs to the tagged movement, so a fanOut that cuts in cancels it too; otherwise
    // a reopened fan would lose its buttons.
    restart(button, sequence(swing({}, angle, ease::backIn), hide()));
}

}  // namespace

void ButtonLayer::onRun() {
    fanMenu = &emplace<Menu>();
    homeItem = addItem(*fanMenu, "mainbtn_home.png", &ButtonLayer::onHome);
    // Each music picture shows the present state, while its callback switches to the other.
    musicOnItem = addItem(*fanMenu, "mainbtn_music_on.png", &ButtonLayer::onMusicOff);
    musicOffItem = addItem(*fanMenu, "mainbtn_music_off.png", &ButtonLayer::onMusicOn);
    saveItem = addItem(*fanMenu, "mainbtn_save.png", &ButtonLayer::onSave);
    commonItem = addItem(*fanMenu, "mainbtn_common.png", &ButtonLayer::onCommon);
    mapItem = addItem(*fanMenu, "mainbtn_map.png", &ButtonLayer::onMap);
    setOnItem = addItem(*fanMenu, "mainbtn_set_on.png", &ButtonLayer::onSetOn);
    setOffItem = addItem(*fanMenu, "mainbtn_set_off.png", &ButtonLayer::onSetOff);

    nextMenu = &emplace<Menu>();
    nextItem = addItem(*nextMenu, "mainbtn_next.png", &ButtonLayer::onNext);
    lastItem = addItem(*nextMenu, "mainbtn_next.png", &ButtonLayer::onLast);
    lastItem->setScale({-buttonScale(), buttonScale()});
    lastItem->setVisible(false);

    const float top = windowSize().height - topInset();
    for (Node* button : {nextItem, lastItem}) {
        button->setPosition(Vec2{windowSize().width, top} - cornerGap(*nextItem));
        button->run(pulse(button->scale()));
    }
    fanMenuPos = {cornerGap(*setOnItem).x, top - cornerGap(*setOnItem).y};
    fanMenu->setPosition(fanMenuPos);
    zhuanNiuView = &emplace<NXAppZhuAnNiuView>();

    // Comes after the positions and zhuanNiuView are set up, because closing the fan uses them.
    onSetOff(nullptr);
    SoundManager::getInstance().getSoundFlag() ? onMusicOn(nullptr) : onMusicOff(nullptr);
}

MenuItem* ButtonLayer::addItem(Menu& menu, const std::string& picture, void (ButtonLayer::*callback)(Node*)) {
    MenuItem& item = menu.emplace<MenuItem>(picture, std::bind_front(callback, this));
    item.setScale(buttonScale());
    return &item;
}

Vec2 ButtonLayer::cornerGap(const Node& button) {
    // For a button 100 wide and a button scale of 0.8 the gap is (50 + 10) * 0.8 = 48 across.
    return (button.size().center() + Vec2{margin, margin}) * buttonScale();
}

Vec2 ButtonLayer::fanPlace(int steps) const {
    // Counts downwards from the settings button at the menu's origin: with a height of 90 and a
    // button scale of 0.8, step 2 lies at -160.
    return {0, -steps * (setOnItem->size().height + margin) * buttonScale()};
}

void ButtonLayer::placeMoreGames(int steps, Easing easing) {
    // This button lies outside fanMenu, so the menu's position is added. Under a closed fan (0
    // steps) it takes place 2, below the map button, or place 1 when that is hidden.
    zhuanNiuPos = fanMenuPos + fanPlace(steps + (mapItem->isVisible() ? 2 : 1)) - Vec2{0, 20};
    restart(*zhuanNiuView, swing(zhuanNiuPos, -60, easing));
}

void ButtonLayer::changeScene() {
    const CURRENTSCENE scene = ScreenManager::getInstance().currentScene;
    lastItem->setVisible(false);
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
    nextItem->setVisible(scene != SCENE_DATING);
    mapItem->setVisible(scene != SCENE_DATING);
    // The map button's visibility must be settled by now, since placeMoreGames reads it.
    onSetOff(nullptr);
}

void ButtonLayer::setNextVisible(bool visible) {
    // The particles mark a real change only; showing a visible button again adds none.
    const bool appears = visible && !nextItem->isVisible();
    nextItem->setVisible(visible);
    if (appears) ParManager::getInstance().addChuXianParticle(*nextItem);
}

void ButtonLayer::onDropStartAction() {
    slideAside(400 * buttonScale());
}

void ButtonLayer::onDropEndAction() {
    slideAside(0);
}

void ButtonLayer::slideAside(float distance) {
    // Targets are measured from the resting places and not from where things are now, so a drag
    // that ends half way still brings all of them back.
    restart(*fanMenu, moveTo(0.3f, fanMenuPos - Vec2{distance, 0}));
    restart(*nextMenu, moveTo(0.3f, {distance, 0}));
    // A drag may begin while the button still swings, and must not leave it askew or half way.
    restart(*zhuanNiuView, together(moveTo(0.3f, zhuanNiuPos - Vec2{distance, 0}), rotateTo(0.3f, 0)));
}

void ButtonLayer::onSetOn(Node*) {
    playClick();
    swapSettingsButtons(*setOnItem, *setOffItem);
    for (Node* button : {homeItem, saveItem, commonItem}) {
        button->setVisible(true);
    }
    showMusicState();

    fanOut(*homeItem, {(setOnItem->size().width + margin) * buttonScale(), 0}, 60);
    fanOut(*musicOnItem, fanPlace(1));
    // Both share a place, so a change of sound swaps them on the spot.
    fanOut(*musicOffItem, fanPlace(1));
    fanOut(*saveItem, fanPlace(2));
    fanOut(*commonItem, fanPlace(3));
    fanOut(*mapItem, fanPlace(4));
    placeMoreGames(3, ease::backOut);
}

void ButtonLayer::onSetOff(Node* sender) {
    if (sender) playClick();
    swapSettingsButtons(*setOffItem, *setOnItem);
    foldAway(*homeItem, 60);
    for (Node* button : {musicOnItem, musicOffItem, saveItem, commonItem}) {
        foldAway(*button);
    }
    // The map button is not folded away but moves up to step 1, right under the settings button.
    fanIn(*mapItem, fanPlace(1));
    placeMoreGames(0, ease::backIn);
}

void ButtonLayer::onHome(Node*) {
    // Passes no sender, so the click sounds once and not twice.
    onSetOff(nullptr);
    playClick();
    ScreenManager::getInstance().changeScene(SCENE_HOME, true);
}

void ButtonLayer::onMap(Node*) {
    onSetOff(nullptr);
    playClick();
    ScreenManager::getInstance().changeScene(SCENE_DATING, true);
}

void ButtonLayer::showMusicState() {
    musicOnItem->setVisible(SoundManager::getInstance().getSoundFlag());
    musicOffItem->setVisible(!musicOnItem->isVisible());
}

void ButtonLayer::onMusicOff(Node* sender) {
    if (sender) {
        playClick();
        SoundManager::getInstance().stopSound();
    }
    // Comes after the switch, as it reads the sound flag.
    showMusicState();
    bounce(*musicOffItem);
}

void ButtonLayer::onMusicOn(Node* sender) {
    if (sender) {
        playClick();
        SoundManager::getInstance().playSound();
    }
    showMusicState();
    bounce(*musicOnItem);
}

// Ignores the sender, so a call from PingFenView also clicks and bounces the button.
void ButtonLayer::onSave(Node*) {
    SDKManager::getInstance().hideBanner();
    PrintScreenView::open();
    playClick();
    bounce(*saveItem);
}

void ButtonLayer::onCommon(Node*) {
    SDKManager::getInstance().showCommon();
    playClick();
    bounce(*commonItem);
}

void ButtonLayer::onLast(Node*) {
    playClick();
}

void ButtonLayer::onNext(Node*) {
    playClick();
    ScreenManager& screen = ScreenManager::getInstance();
    switch (screen.currentScene) {
    case SCENE_TIANMEI:
    case SCENE_GETE:
    case SCENE_GUDIAN: return screen.changeScene(SCENE_XIFA, true);
    case SCENE_XIFA: return screen.changeScene(SCENE_HUAZHUANG, true);
    case SCENE_HUAZHUANG: return screen.changeScene(SCENE_ZHUANGBAN, true);
    case SCENE_ZHUANGBAN: return screen.changeScene(SCENE_PINGFEN, true);
    // Scoring stays on its scene: the view itself answers, and shows the stars.
    case SCENE_PINGFEN: return screen.passNextToView();
    default: return screen.changeScene(SCENE_DATING, true);
    }
}

}  // namespace boutique
