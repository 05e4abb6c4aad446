/*
 * Works an open list by touch alone. An icon is looked up by its number, and swipes bring it near
 * the middle of the list's area before it is tapped; whatever cannot be done ends in Stuck.
 */
#include "support/robot/Lists.h"

#include "shell/ButtonLayer.h"

namespace boutique {

using namespace engine;

namespace {

const ListIconView& iconOf(const ListView& list, int number) {
    const auto icon = std::ranges::find(list.getIcons(), number, &ListIconView::getIconNum);
    if (icon == list.getIcons().end()) throw Stuck("the list has no item " + std::to_string(number));
    return **icon;
}

}  // namespace

void pickFromList(Game& game, const ListView& list, int number) {
    const ListIconView& icon = iconOf(list, number);

    const Rect area = list.ui().child("quyu").worldBox();
    const float reach = area.size.height * 0.4f;
    for (int swipes = 0; swipes < 5; ++swipes) {
        const float away = area.center().y - Game::centerOf(icon).y;
        // The limit is a little under half the height, so that the icon's centre is not right at
        // the edge when it is tapped.
        if (std::abs(away) < area.size.height * 0.47f) return game.tap(icon);
        // The finger rests before it lifts, so that the list is not flung.
        game.press(area.center() - Vec2{0, std::copysign(reach, away)});
        // With an area 500 high, the finger starts 200 from the middle on the icon's side and ends
        // 100 beyond it, a swipe of 300.
        game.moveTo(area.center() + Vec2{0, std::copysign(reach, away)} * 0.5f);
        game.wait(0.3f);
        game.release();
        game.wait(0.6f);
    }
    if (!list.isShown()) throw Stuck("the list of item " + std::to_string(number) + " is not open");
    throw Stuck("item " + std::to_string(number) + " cannot be scrolled into view");
}

void leaveWithFingersOnList(Game& game, const ListView& list, int resting, int tapped) {
    constexpr TouchId kResting = 1;
    // Read before Next is tapped, as the list may be gone by the time this point is touched.
    const Vec2 other = Game::centerOf(iconOf(list, tapped));
    game.press(Game::centerOf(iconOf(list, resting)), kResting);
    game.tap(*ButtonLayer::getInstance().nextItem);
    if (!Game::isLoading()) throw Stuck("Next did not leave the scene");
    game.wait(0.2f);
    game.release(kResting);
    game.tap(other);
}

}  // namespace boutique
