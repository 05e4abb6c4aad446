#pragma once

#include "common/Design.h"
#include "engine/widgets/Menu.h"

namespace boutique {

class NXAppZhuAnNiuView;

/// The button bar: a settings button that opens a fan of further buttons, and the next button.
class ButtonLayer : public engine::Layer, public SingletonNode<ButtonLayer>, private engine::TouchTarget {
public:
    void init() override { onRun(); }

    /// Adapts the bar to the current scene.
    void changeScene();
    void setNextVisible(bool visible);
    /// The bar makes way for a drag, and comes back after it.
    void onDropStartAction();
    void onDropEndAction();

    // The buttons' callbacks. Without a sender the game itself calls, not the player.
    void onSetOn(engine::Node* sender);
    void onSetOff(engine::Node* sender);
    void onHome(engine::Node* sender);
    void onMusicOn(engine::Node* sender);
    void onMusicOff(engine::Node* sender);
    void onNext(engine::Node* sender);
    void onLast(engine::Node* sender);
    void onSave(engine::Node* sender);
    void onCommon(engine::Node* sender);
    void onMap(engine::Node* sender);

    // All are descendants of the layer, and live as long as it does.
    engine::MenuItem* setOnItem = nullptr;   ///< the settings button while the fan is closed
    engine::MenuItem* setOffItem = nullptr;  ///< the settings button while the fan is open
    engine::MenuItem* homeItem = nullptr;
    engine::MenuItem* musicOnItem = nullptr;   ///< shown while sound is on
    engine::MenuItem* musicOffItem = nullptr;  ///< shown while sound is off
    engine::MenuItem* nextItem = nullptr;
    engine::MenuItem* lastItem = nullptr;       ///< never shown
    engine::MenuItem* saveItem = nullptr;       ///< takes a screenshot
    engine::MenuItem* commonItem = nullptr;     ///< rates the game
    engine::MenuItem* mapItem = nullptr;        ///< leads to the hall
    NXAppZhuAnNiuView* zhuanNiuView = nullptr;  ///< more games

protected:
    void onEnter() override { listener_.emplace(*this, static_cast<engine::TouchTarget&>(*this)); }

private:
    static constexpr float margin = 10;

    void onRun();
    engine::MenuItem* addItem(engine::Menu& menu, const std::string& picture,
                              void (ButtonLayer::*callback)(Node*));
    /// From a corner of the safe area to the centre of the button in it.
    [[nodiscard]] static engine::Vec2 cornerGap(const engine::Node& button);
    /// The place of the fan's button `steps` below the settings button.
    [[nodiscard]] engine::Vec2 fanPlace(int steps) const;
    /// Sends the more-games button to its place under a fan that reaches `steps` down, the map button apart.
    void placeMoreGames(int steps, engine::Easing easing);
    void showMusicState();
    void slideAside(float distance);

    /// A touch that no button takes closes an open fan.
    bool onTouchBegan(const engine::Touch&) override { return claimsEveryTouch(); }
    [[nodiscard]] bool claimsEveryTouch() const override { return setOffItem->isVisible(); }
    void onTouchEnded(const engine::Touch&) override { onSetOff(nullptr); }
    void onTouchCancelled(const engine::Touch&) override {}

    engine::Menu* fanMenu = nullptr;
    engine::Menu* nextMenu = nullptr;
    engine::Vec2 fanMenuPos;
    /// Where the more-games button rests, or is on its way to.
    engine::Vec2 zhuanNiuPos;
    std::optional<engine::TouchListener> listener_;
};

}  // namespace boutique
