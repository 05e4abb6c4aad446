/*
 * Shows the exit dialog over a gray layer, with random games in its frame, and slides it in. A
 * touch picks one of three buttons or a game slot; the release then closes the dialog, opens the
 * page of more games, ends the stage or opens the slot's game.
 */
#include "promotion/games/NXAppTuiChuView.h"

#include "promotion/games/NXAppView.h"

namespace boutique {

using namespace engine;

void NXAppTuiChuView::onRun() {
    addGrayLayer();
    loadUI(promotion::asset("nxad_tuichu.csb"), ALIGN_CENTER, SCALE_SMALL, kShortDesignSize);
    if (!promotion::isChinese()) {
        frame().setPicture(promotion::asset("tuichu/kuang2.png"));
        quitButton().setPicture(promotion::asset("tuichu/tuichu1.png"));
        moreGamesButton().setPicture(promotion::asset("tuichu/tuijian1.png"));
    }
    addApp(frame().child("app"), true, 0);
    addComeAction();
}

bool NXAppTuiChuView::onTouchBegan(const Touch& touch) {
    // Cleared first, so that a touch while the dialog isn't standing leaves no earlier pick for
    // the release to act on.
    setClickNode(nullptr);
    if (promotion::isStanding(*this)) {
        pickButtonOrSlot({quitButton(), moreGamesButton(), frame().child("close")}, frame().child("app"),
                         touch);
    }
    return true;
}

void NXAppTuiChuView::onTouchEnded(const Touch&) {
    Node* tapped = getClickNode();
    if (!tapped) return;
    promotion::playTap();
    if (isClickNode("close")) {
        promotion::bounce(*tapped);
        addExitAction();
    } else if (tapped == &moreGamesButton()) {
        NXAppView::open();
    } else if (tapped == &quitButton()) {
        stage().end();
    } else {
        openApp(*tapped);
    }
}

}  // namespace boutique
