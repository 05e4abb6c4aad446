#pragma once

#include "promotion/games/NXAppBaseView.h"
#include "promotion/views/PageScroll.h"

namespace boutique {

/// The more-games page: all of the maker's other games, four to a row.
class NXAppView : public NXAppPopupView {
public:
    /// Opens a new page over everything else.
    static void open() { engine::stage().scene().emplace<NXAppView>(); }

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addScroll(engine::NodePtr content);
    /// Waits for the list.
    void decodeApp();
    /// Sizes the grid for all the rows.
    void addIcon();
    /// Builds the rows that have come within two screens of sight, and hides those that lie further away: a
    /// list of a thousand games costs no more than the rows around what is shown.
    void addNearRows();
    void openAppAt(engine::Vec2 point) const;

    PageScroll* scroll_ = nullptr;
    /// The rows of the whole grid, built or not; 0 until the list has come.
    int rowCount_ = 0;
    /// Where the current touch began, in the window.
    engine::Vec2 touchStart;
};

}  // namespace boutique
