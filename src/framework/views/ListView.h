#pragma once

#include "engine/widgets/TableView.h"
#include "framework/views/DropView.h"
#include "framework/views/ListIconView.h"

namespace boutique {

enum LIST_DIRECTION : int {
    LIST_DIRECTION_VERTICAL = 1,  ///< slides in from the right
    LIST_DIRECTION_HORIZONTAL,    ///< slides in from below
};

using ListIcons = std::vector<std::shared_ptr<ListIconView>>;

/// A scrolling list of item icons. Its UI node holds the panel "bg" and "quyu", the area that the icons fill.
class ListView : public DropView, public engine::TableSource {
public:
    /// Replaces the icons.
    void addIconView(ListIcons newIcons, LIST_DIRECTION direction);
    [[nodiscard]] const ListIcons& getIcons() const { return icons; }
    /// Slides the list in or out. It takes no touch until it has slid in.
    void setListVisible(bool show);

    // Scrolls that show the player how much there is.
    void playEndSlideStart();
    void playStartSlideEnd();
    /// From the start, by a fraction of the whole length.
    void playStartSlideNum(float fraction);
    [[nodiscard]] engine::Vec2 getListMinContentOffset() const;

    /// Whether an icon can be pulled out of the list, as a drag copy.
    [[nodiscard]] bool getIsDroped() const { return isDroped_; }
    void setIsDroped(bool draggable) { isDroped_ = draggable; }
    /// Whether a touch beside the icons closes the list.
    [[nodiscard]] bool getIsClickClose() const { return isClickClose_; }
    void setIsClickClose(bool closes) { isClickClose_ = closes; }

    [[nodiscard]] engine::Size getIconSize(int index) const;

protected:
    virtual void onListDropBegan(const engine::Touch& touch);
    virtual void onListDropMoved(const engine::Touch& touch);
    virtual void onListDropEnded(const engine::Touch& touch);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    [[nodiscard]] int numberOfCellsInTableView(const engine::TableView&) const override;
    [[nodiscard]] engine::Size tableCellSizeForIndex(const engine::TableView&, int index) const override {
        return getIconSize(index);
    }
    [[nodiscard]] engine::NodePtr tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableView& table, int index) override;

private:
    [[nodiscard]] bool isVertical() const { return listDirection == LIST_DIRECTION_VERTICAL; }
    [[nodiscard]] ListIconView* iconAt(int index) const;
    [[nodiscard]] engine::Vec2 parkedPosition() const;
    [[nodiscard]] bool isPulledOut(const engine::Touch& touch) const;
    void setListening(bool listening);
    /// Begins to read the pictures that a tap on the touched icon would show.
    void readAhead();
    void forgetReadAhead();
    void scroll(float from, float to);

    ListIcons icons;
    engine::Vec2 touchStart;
    std::optional<engine::TouchListener> listTouchListener;
    engine::Weak<ListIconView> currentIcon;
    std::vector<std::string> readingAhead;
    bool isPlaced = false;
    engine::TableView* tableView = nullptr;
    LIST_DIRECTION listDirection = LIST_DIRECTION_VERTICAL;
    bool isDroped_ = false;
    bool isClickClose_ = false;
};

}  // namespace boutique
