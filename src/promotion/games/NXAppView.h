#pragma once

#include "promotion/games/NXAppBaseView.h"
#include "promotion/views/PageScroll.h"

namespace boutique {

/// The more-games page: all of the maker's other games, four to a row.
class NXAppView : public NXAppPopupView {
public:
    /// Opens a new page over everything else.
    static void open() { stage().scene().emplace<NXAppView>(); }

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addScroll(NodePtr content);
    /// Waits for the list.
    void decodeApp();
    /// Builds the rows.
    void addIcon();
    void openAppAt(Vec2 point) const;

    PageScroll* scroll_ = nullptr;
    /// Where the current touch began, in the window.
    Vec2 touchStart;
};

}  // namespace boutique
