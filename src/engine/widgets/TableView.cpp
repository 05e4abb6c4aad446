/*
 * Lays the source's cells end to end in the scroll view's container, and tells taps from drags.
 * `reloadData` builds the row; it must run before there is anything to touch. Each touch handler
 * runs the scroll view's own first, since its answer and `hasScrolled` decide whether `touched_`
 * is set, kept or dropped.
 */
#include "engine/widgets/TableView.h"

#include <utility>

namespace engine {

void TableView::reloadData() {
    std::vector<NodePtr> cells;
    float length = 0;
    for (int index = 0; index < source_.numberOfCellsInTableView(*this); ++index) {
        const NodePtr& cell = cells.emplace_back(source_.tableCellAtIndex(*this, index));
        cell->setSize(source_.tableCellSizeForIndex(*this, index));
        length += lengthOf(cell->size());
    }
    // The new list is in place before the old cells go, so a cell that the source handed back
    // stays in the container.
    for (const NodePtr& old : std::exchange(cells_, std::move(cells))) {
        if (std::ranges::count(cells_, old) == 0) old->removeFromParent();
    }
    setContentLength(length);

    const bool isVertical = axis() == Axis::vertical;
    float before = 0;
    for (const NodePtr& cell : cells_) {
        const float own = lengthOf(cell->size());
        // Vertical cells are placed from the top down: in a container 300 high, cells of 100 land
        // at 200, 100 and 0. This needs the length set above.
        cell->setPosition(onAxis(isVertical ? container().size().height - before - own : before));
        before += own;
        if (cell->parent() != &container()) container().add(cell);
    }
    touched_.reset();
    setOffset(isVertical ? minOffset() : maxOffset());
}

NodePtr TableView::cellAt(int index) const {
    return index >= 0 && std::cmp_less(index, cells_.size()) ? cells_[index] : nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    touched_.reset();
    const auto cell =
        std::ranges::find_if(cells_, [&](const NodePtr& each) { return each->covers(touch.location); });
    if (cell != cells_.end()) touched_ = static_cast<int>(cell - cells_.begin());
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (hasScrolled()) touched_.reset();
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // Cleared before the source is told, so that it may reload the table from its callback.
    const auto tapped = std::exchange(touched_, std::nullopt);
    if (tapped && covers(touch.location)) source_.tableCellTouched(*this, *tapped);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    touched_.reset();
}

}  // namespace engine
