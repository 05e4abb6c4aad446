#pragma once

#include "promotion/views/Conventions.h"

namespace boutique {

/// A view that shows the maker's other games in slots: the children of a container named "app". A slot has a
/// "name" and an "icon", and is tagged with its game's id.
class NXAppBaseView : public SUIADView {
public:
    /// Fills the slots with games drawn at random, or with those from index `start` on, and hides the spare
    /// ones. Without a list it tries again every second. A fill replaces the retries that the one before has
    /// left.
    static void addApp(engine::Node& container, bool random, int start);
    /// Shows the game's icon, or a spinner until that has come.
    static void addAppPng(engine::Node& slot, int id);

protected:
    /// True when there are games to show. A list that came empty, or not at all, is asked for again.
    [[nodiscard]] static bool pollAppList();
    /// The slot that has a child under the point, or null.
    [[nodiscard]] static engine::Node* slotAt(const engine::Node& container, engine::Vec2 point);
    /// Makes the first of the buttons that the touch hits the click node, or else the slot that it hits.
    bool pickButtonOrSlot(const engine::NodeList& buttons, const engine::Node& container,
                          const engine::Touch& touch);
    /// Opens the link of the slot's game.
    static void openApp(const engine::Node& slot);
};

/// A widget within a scene: it takes touches where it is drawn, and counts as no popup.
class NXAppBaseNoSUIView : public NXAppBaseView {
protected:
    void onEnter() override { BaseView::onEnter(); }
    void onExit() override { BaseView::onExit(); }
    [[nodiscard]] bool claimsEveryTouch() const override { return false; }
};

/// A popup that slides over the whole game, and takes the banner away for as long as it is open.
class NXAppPopupView : public NXAppBaseView {
protected:
    void onEnter() override;
    void onExit() override;
    void addComeAction() { promotion::slidePageIn(*this); }
    void addExitAction() { promotion::slidePageOut(*this); }

private:
    bool bannerWasVisible = false;
};

}  // namespace boutique
