#pragma once

#include <span>

#include "common/DataManager.h"
#include "framework/views/ListView.h"
#include "framework/views/SaveFaceView.h"

namespace boutique {

/// One kind of thing that the customer can be given: what its list shows, and what a tap in it does.
struct ListKind {
    int kind;
    const char* iconName;  ///< its name in the table of locks
    const char* picturePrefix;
    int mark;
    int clearValue;  ///< what the clear icon chooses
    void (DataManager::*store)(int);
    void (SaveFaceView::*dress)(bool) = nullptr;  ///< none where the choice does not show at once
    float pictureShift = 0;                       ///< to the right
};

/// Stores its item in the choice record, and dresses the customer in it.
class ChoiceListIconView : public ListIconView {
public:
    explicit ChoiceListIconView(const ListKind& kind) : kind_(kind) {}

    void onClick(engine::Vec2 point) override;
    [[nodiscard]] std::vector<std::string> picturesShownOnClick() const override;

protected:
    [[nodiscard]] bool isClearIcon() const { return getIconNum() == 0; }
    [[nodiscard]] SaveFaceView& scene() const;

private:
    ListKind kind_;
};

/// The list at the right edge of a scene that dresses the customer: a clear icon and twelve items.
/// Its parent is that scene, a SaveFaceView.
class ChoiceListView : public ListView {
protected:
    void onRun() override;

    /// Fills the list afresh and slides it in. A kind that has no row slides it out.
    void showList(std::span<const ListKind> rows, int kind);
    [[nodiscard]] virtual std::shared_ptr<ChoiceListIconView> createIcon(const ListKind& kind) const = 0;

private:
    [[nodiscard]] std::shared_ptr<ListIconView> iconFor(const ListKind& kind, int number);
};

}  // namespace boutique
