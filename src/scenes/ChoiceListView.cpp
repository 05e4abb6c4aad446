/*
 * Turns one ListKind row into a list of icons. showList finds the row and iconFor builds an icon
 * for each number, where 0 is the clear icon. A tap then goes through the row's member pointers:
 * `store` records the choice, and `dress` shows it on the scene.
 */
#include "scenes/ChoiceListView.h"

#include <algorithm>

namespace boutique {

using namespace engine;

namespace {

constexpr int kItemCount = 12;

}  // namespace

SaveFaceView& ChoiceListIconView::scene() const {
    // The cast is unchecked, so the list has to be a direct child of a SaveFaceView.
    return static_cast<SaveFaceView&>(*getListView()->parent());
}

void ChoiceListIconView::onClick(Vec2) {
    (DataManager::getInstance().*kind_.store)(isClearIcon() ? kind_.clearValue : getIconNum());
    // `dress` is given no item number, so the choice has to be stored before it is called.
    if (kind_.dress) (scene().*kind_.dress)(true);
}

std::vector<std::string> ChoiceListIconView::picturesShownOnClick() const {
    if (!kind_.dress) return {};
    return SaveFaceView::picturesOf(kind_.dress, isClearIcon() ? kind_.clearValue : getIconNum());
}

void ChoiceListView::onRun() {
    loadUI("t_csb/list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL);
}

void ChoiceListView::showList(std::span<const ListKind> rows, int kind) {
    const auto row = std::ranges::find(rows, kind, &ListKind::kind);
    // The old icons stay in the list here, as nothing is rebuilt for a kind without a row.
    if (row == rows.end()) return setListVisible(false);

    ListIcons newIcons;
    // Both ends count: 0 is the clear icon and 1 to 12 are the items.
    for (int number = 0; number <= kItemCount; ++number) {
        newIcons.push_back(iconFor(*row, number));
    }
    addIconView(std::move(newIcons), LIST_DIRECTION_VERTICAL);
    setListVisible(true);
    playEndSlideStart();
}

std::shared_ptr<ListIconView> ChoiceListView::iconFor(const ListKind& kind, int number) {
    const std::shared_ptr<ListIconView> icon = createIcon(kind);
    icon->setIconNum(number);
    icon->setIconStyle(kind.kind);
    icon->setListView(this);
    // The clear icon leaves early, so it gets no lock name, mark or shift from the row.
    if (number == 0) {
        icon->addFile("clear.png", 1);
        return icon;
    }
    icon->setIconName(kind.iconName);
    icon->addFile(numberedPicture(kind.picturePrefix, number), 1);
    icon->setIsClickFlag(kind.mark);
    Node& picture = icon->child("icon");
    picture.setX(picture.position().x + kind.pictureShift);
    return icon;
}

}  // namespace boutique
