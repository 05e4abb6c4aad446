/*
 * Runs a scrolling list that slides in and out, and sorts each touch into a scroll, a tap or a
 * drag. The list hears the touch first and passes it on to the table, until a pull across the
 * scroll direction cancels the table's touch and starts a drag copy. The table in turn asks the
 * list for its cells and reports taps to it. While the finger is down, the pictures that a tap
 * would show are read ahead, and they are given up when the touch ends in any way.
 */
#include "framework/views/ListView.h"

#include <utility>

#include "engine/graphics/Texture.h"
#include "promotion/locks/RewardVideoManager.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"
#include "shell/extras/CollectionManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShortestCell = 100;
constexpr float kPullDistance = 60;

/// An item is switched off by making its picture transparent.
bool isDisabled(const ListIconView& icon) {
    // An icon without a child named "icon" counts as enabled. addFile does not give a picture that
    // name once there is a backing.
    const Node* picture = icon.find("icon");
    return picture && picture->opacity() == 0;
}

}  // namespace

void ListView::onEnter() {
    listTouchListener.emplace(*this, *this, kListPriority);
}

void ListView::onExit() {
    listTouchListener.reset();
    forgetReadAhead();
    icons.clear();
    DropView::onExit();
}

void ListView::addIconView(ListIcons newIcons, LIST_DIRECTION direction) {
    if (tableView) tableView->removeFromParent();
    // The icons and the direction must be in place before the table is made: its axis, cell count
    // and cell sizes come from them.
    icons = std::move(newIcons);
    listDirection = direction;

    Node& area = ui().child("quyu");
    tableView =
        &area.emplace<TableView>(*this, area.size(), isVertical() ? Axis::vertical : Axis::horizontal);
    tableView->reloadData();
}

Vec2 ListView::parkedPosition() const {
    // The panel is measured in the UI node's units, so its scale is applied: a panel 300 wide at
    // scale 0.5 parks the list 150 to the right.
    const Size panel = ui().child("bg").size();
    return isVertical() ? Vec2{panel.width * ui().scale().x, 0} : Vec2{0, -panel.height * ui().scale().y};
}

void ListView::setListening(bool listening) {
    if (!listTouchListener) return;
    listTouchListener->setEnabled(listening);
    // The finger that may be down is not heard of again.
    tableView->onTouchCancelled({});
    forgetReadAhead();
    // A drag in progress ends here too, since its touch would never report an end.
    if (getDropingView()) onListDropEnded({});
}

void ListView::readAhead() {
    if (!currentIcon || isDisabled(*currentIcon) ||
        RewardVideoManager::getInstance().getIconIsLock(*currentIcon))
        return;
    readingAhead = currentIcon->picturesShownOnClick();
    // Side by side: a finger rests on an icon for a tenth of a second or so.
    for (const std::string& picture : readingAhead) {
        Texture::prefetch({picture});
    }
}

void ListView::forgetReadAhead() {
    Texture::forget(std::exchange(readingAhead, {}));
}

void ListView::setListVisible(bool show) {
    if (!tableView) return;
    setListening(false);
    ui().stopActions();
    // Stopping a slide-in also drops the call at its end, which would otherwise switch listening
    // on in a list that is being hidden.
    stopActions();
    if (show) {
        setVisible(true);
        // Only the first showing jumps to the parked place. Later ones start from wherever the
        // list is, so a slide-out can be turned round halfway.
        if (!std::exchange(isPlaced, true)) setPosition(parkedPosition());
        run(sequence(moveTo(kSlideSeconds, {}), call([this] { setListening(true); })));
    } else {
        run(sequence(delay(0.1f), moveTo(kSlideSeconds, parkedPosition()), hide()));
    }
}

void ListView::scroll(float from, float to) {
    tableView->reloadData();
    tableView->setOffset(from);
    tableView->animateOffset(to, kSlideSeconds);
}

void ListView::playEndSlideStart() {
    if (!tableView) return;
    if (isVertical()) return scroll(tableView->maxOffset(), tableView->minOffset());
    playStartSlideEnd();
}

void ListView::playStartSlideEnd() {
    if (tableView) scroll(tableView->minOffset(), tableView->maxOffset());
}

void ListView::playStartSlideNum(float fraction) {
    if (!tableView) return;
    const Size content = tableView->container().box().size;
    const float way = fraction * (isVertical() ? content.height : content.width);
    // With a content length of 1000, a fraction of 0.3 and a smallest offset of -600, the scroll
    // ends at -300, or at the largest offset if that is nearer.
    scroll(tableView->minOffset(), std::min(tableView->minOffset() + way, tableView->maxOffset()));
}

Vec2 ListView::getListMinContentOffset() const {
    const float offset = tableView ? tableView->minOffset() : 0;
    return isVertical() ? Vec2{0, offset} : Vec2{offset, 0};
}

ListIconView* ListView::iconAt(int index) const {
    return index >= 0 && std::cmp_less(index, icons.size()) ? icons[index].get() : nullptr;
}

int ListView::numberOfCellsInTableView(const TableView&) const {
    return static_cast<int>(icons.size());
}

Size ListView::getIconSize(int index) const {
    const ListIconView* icon = iconAt(index);
    if (!icon) return {};
    if (!tableView) return icon->size();
    const Size area = tableView->size();
    // A cell fills the area across the list and is at least 100 long. An icon 80 high in an area
    // 150 wide gets a cell of 150 by 100.
    return isVertical() ? Size{area.width, std::max(icon->size().height, kShortestCell)}
                        : Size{std::max(icon->size().width, kShortestCell), area.height};
}

NodePtr ListView::tableCellAtIndex(TableView& table, int index) {
    // A live cell is handed back as it is, because its icon is a single node and cannot sit in two
    // cells.
    if (NodePtr live = table.cellAt(index)) return live;
    NodePtr cell = create<Node>();
    cell->add(icons[index]).setPosition(getIconSize(index).center());
    return cell;
}

void ListView::tableCellTouched(TableView&, int index) {
    ListIconView* tapped = iconAt(index);
    if (!tapped || isDisabled(*tapped)) return;
    RewardVideoManager& locks = RewardVideoManager::getInstance();
    if (locks.getIconIsLock(*tapped)) return locks.onClickIconLock(*tapped);
    CollectionManager::getInstance().openCollect();
    // onTouchEnded stores the lifting point in touchStart before the table hears of the end, so a
    // tap reported from there gets that point.
    tapped->onClick(touchStart);
    SoundManager::getInstance().playClickToolDouDou();
    for (const auto& icon : icons) {
        icon->onClickEffect(icon.get() == tapped);
    }
}

bool ListView::onTouchBegan(const Touch& touch) {
    // A list of the scene that is leaving lies under the cover, which takes the touch.
    if (!tableView || ScreenManager::getInstance().isChanging()) return false;
    if (!tableView->onTouchBegan(touch)) {
        if (isClickClose_) setListVisible(false);
        return false;
    }
    touchStart = touch.location;
    // Without a touched cell the index becomes -1, for which iconAt gives null, so nothing is read
    // ahead or pulled out.
    currentIcon = iconAt(tableView->touchedIndex().value_or(-1));
    readAhead();
    return true;
}

bool ListView::isPulledOut(const Touch& touch) const {
    if (!isDroped_ || !currentIcon || isDisabled(*currentIcon) || currentIcon->getIconNum() < 0) return false;
    if (RewardVideoManager::getInstance().getIconIsLock(*currentIcon)) return false;
    const Vec2 pull = touch.location - touchStart;
    // Only movement across the scroll direction counts, either way. At a UI scale of 0.5 a
    // vertical list needs more than 30 sideways.
    return std::abs(isVertical() ? pull.x : pull.y) > kPullDistance * ui().scale().x;
}

void ListView::onTouchMoved(const Touch& touch) {
    if (getDropingView()) return onListDropMoved(touch);
    if (!isPulledOut(touch)) return tableView->onTouchMoved(touch);
    // The table must let go first, or it would still scroll or report a tap for a finger that now
    // drags. The icon is cleared last because onListDropBegan needs it.
    tableView->onTouchCancelled(touch);
    onListDropBegan(touch);
    currentIcon = nullptr;
}

void ListView::onTouchEnded(const Touch& touch) {
    if (getDropingView()) return onListDropEnded(touch);
    currentIcon = nullptr;
    touchStart = touch.location;
    // A finger that stayed down while the scene was left chooses nothing: what the scene passes on, such as
    // the saved face, is already settled.
    if (ScreenManager::getInstance().isChanging()) {
        tableView->onTouchCancelled(touch);
    } else {
        tableView->onTouchEnded(touch);
    }
    // A tap has taken what it needed.
    forgetReadAhead();
}

void ListView::onListDropBegan(const Touch& touch) {
    forgetReadAhead();
    // The copy of an icon with a backing is made from the picture's file, so the backing stays
    // behind.
    setDropNode(currentIcon.get());
    onDropBegin(touch, currentIcon->find("icon_bg") ? currentIcon->getFileName() : "", false, 0, 1.2f, false);
}

void ListView::onListDropMoved(const Touch& touch) {
    onDropMove(touch);
}

void ListView::onListDropEnded(const Touch& touch) {
    // Hidden before the drag ends, so the flight back is not seen. There must be a copy here; both
    // callers in this class check for it.
    getDropingView()->setVisible(false);
    onDropEnd(touch);
}

}  // namespace boutique
