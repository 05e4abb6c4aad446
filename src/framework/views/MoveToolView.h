#pragma once

#include "framework/views/ToolView.h"

namespace boutique {

/// A tray of pages "tool1", "tool2", … side by side. A swipe turns them; a tool is pulled out upwards.
class MoveToolView : public ToolView {
public:
    // Pages count from 1.
    [[nodiscard]] int getMaxPage() const { return maxPage_; }
    void setMaxPage(int page) { maxPage_ = page; }
    [[nodiscard]] int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    /// The page that `decodePage` last ran for.
    [[nodiscard]] int getLastPage() const { return lastPage_; }
    void setLastPage(int page) { lastPage_ = page; }

    /// Brings the current page into view: with a short snap when animated, else by sweeping past all the
    /// others.
    void initPage(bool animated);

protected:
    /// The page has changed.
    virtual void decodePage() {}

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void showDots();

    engine::Node* pageDots = nullptr;
    int maxPage_ = 1;
    int currentPage_ = 1;
    int lastPage_ = 1;
};

}  // namespace boutique
