#include "support/robot/Lists.h"

namespace boutique {

using namespace engine;

void pickFromList(Game& game, const ListView& list, int number) {
    const auto icon = std::ranges::find(list.getIcons(), number, &ListIconView::getIconNum);
    if (icon == list.getIcons().end()) throw Stuck("the list has no item " + std::to_string(number));

    const Rect area = list.ui().child("quyu").worldBox();
    const float reach = area.size.height * 0.4f;
    for (int swipes = 0; swipes < 5; ++swipes) {
        const float away = area.center().y - Game::centerOf(**icon).y;
        if (std::abs(away) < area.size.height * 0.47f) return game.tap(**icon);
        // The finger rests before it lifts, so that the list is not flung.
        game.press(area.center() - Vec2{0, std::copysign(reach, away)});
        game.moveTo(area.center() + Vec2{0, std::copysign(reach, away)} * 0.5f);
        game.wait(0.3f);
        game.release();
        game.wait(0.6f);
    }
    if (!list.isShown()) throw Stuck("the list of item " + std::to_string(number) + " is not open");
    throw Stuck("item " + std::to_string(number) + " cannot be scrolled into view");
}

}  // namespace boutique
