#pragma once

#include "common/Design.h"
#include "engine/widgets/Menu.h"

namespace boutique {

class NXAppZhuAnNiuView;

/// The button bar: a settings button that opens a fan of further buttons, and the next button.
class ButtonLayer : public Layer, public SingletonNode<ButtonLayer>, private TouchTarget {
public:
    void init() override { onRun(); }

    /// Adapts the bar to the current scene.
    void changeScene();
    void setNextVisible(bool visible);
    /// The bar makes way for a drag, and comes back after it.
    void onDropStartAction();
    void onDropEndAction();

    // The buttons' callbacks. Without a sender the game itself calls, not the player.
    void onSetOn(Node* sender);
    void onSetOff(Node* sender);
    void onHome(Node* sender);
    void onMusicOn(Node* sender);
    void onMusicOff(Node* sender);
    void onNext(Node* sender);
    void onLast(Node* sender);
    void onSave(Node* sender);
    void onCommon(Node* sender);
    void onMap(Node* sender);

    // All are descendants of the layer, and live as long as it does.
    MenuItem* setOnItem = nullptr;   ///< the settings button while the fan is closed
    MenuItem* setOffItem = nullptr;  ///< the settings button while the fan is open
    MenuItem* homeItem = nullptr;
    MenuItem* musicOnItem = nullptr;   ///< shown while sound is on
    MenuItem* musicOffItem = nullptr;  ///< shown while sound is off
    MenuItem* nextItem = nullptr;
    MenuItem* lastItem = nullptr;               ///< never shown
    MenuItem* saveItem = nullptr;               ///< takes a screenshot
    MenuItem* commonItem = nullptr;             ///< rates the game
    MenuItem* mapItem = nullptr;                ///< leads to the hall
    NXAppZhuAnNiuView* zhuanNiuView = nullptr;  ///< more games

protected:
    void onEnter() override { listener_.emplace(*this, static_cast<TouchTarget&>(*this)); }

private:
    static constexpr float margin = 10;

    void onRun();
    MenuItem* addItem(Menu& menu, const std::string& picture, void (ButtonLayer::*callback)(Node*));
    /// From a corner of the safe area to the centre of the button in it.
    [[nodiscard]] static Vec2 cornerGap(const Node& button);
    /// The place of the fan's button `steps` below the settings button.
    [[nodiscard]] Vec2 fanPlace(int steps) const;
    /// Sends the more-games button to its place under a fan that reaches `steps` down, the map button apart.
    void placeMoreGames(int steps, Easing easing);
    void showMusicState();
    void slideAside(float distance);

    /// A touch that no button takes closes an open fan.
    bool onTouchBegan(const Touch&) override { return claimsEveryTouch(); }
    [[nodiscard]] bool claimsEveryTouch() const override { return setOffItem->isVisible(); }
    void onTouchEnded(const Touch&) override { onSetOff(nullptr); }
    void onTouchCancelled(const Touch&) override {}

    Menu* fanMenu = nullptr;
    Menu* nextMenu = nullptr;
    Vec2 fanMenuPos;
    /// Where the more-games button rests, or is on its way to.
    Vec2 zhuanNiuPos;
    std::optional<TouchListener> listener_;
};

}  // namespace boutique
