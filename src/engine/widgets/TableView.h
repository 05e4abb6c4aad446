#pragma once

#include <optional>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// Gives a table its cells, and hears what happens to them.
class TableSource {
public:
    virtual ~TableSource() = default;

    [[nodiscard]] virtual int numberOfCellsInTableView(const TableView& table) const = 0;
    [[nodiscard]] virtual Size tableCellSizeForIndex(const TableView& table, int index) const = 0;
    /// May return the table's own `cellAt(index)`, to keep it.
    [[nodiscard]] virtual NodePtr tableCellAtIndex(TableView& table, int index) = 0;

    virtual void tableCellTouched(TableView& table, int index) = 0;
    virtual void scrollViewDidScroll(ScrollView&) {}
    /// Never called as yet: scroll views do not zoom.
    virtual void scrollViewDidZoom(ScrollView&) {}
};

/// A scroll view of cells in a row: from the top down, or from left to right.
class TableView : public ScrollView {
public:
    /// Empty until `reloadData`. The source must outlive the table's time on stage.
    TableView(TableSource& source, Size viewSize, Axis axis) : ScrollView(viewSize, axis), source_(source) {}

    /// Asks the source for all cells, and shows the first.
    void reloadData();
    /// Null when the table has no such cell yet.
    [[nodiscard]] NodePtr cellAt(int index) const;

    /// The cell under the current touch, while that can still become a tap.
    [[nodiscard]] std::optional<int> touchedIndex() const { return touched_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Ends the touch without a tap.
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onScrolled() override { source_.scrollViewDidScroll(*this); }

private:
    TableSource& source_;
    std::vector<NodePtr> cells_;
    std::optional<int> touched_;
};

}  // namespace engine
