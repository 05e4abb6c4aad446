/*
 * Keeps the trophy records, and beside them the id of a win that awaits its celebration.
 * `openTrophy` sets that id, `getIsNewOpenTrophy` adds the view that celebrates it, and the view
 * resets it to 0 once it has read it.
 */
#include "shell/extras/TrophyManager.h"

#include "shell/Layers.h"
#include "shell/LocalManager.h"
#include "shell/extras/TrophyViews.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kTrophyCount = 9;

}  // namespace

TrophyManager::TrophyManager() {
    for (int id = 1; id <= kTrophyCount; ++id) {
        trophies_.push_back({.id = id});
    }
}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
    const auto trophy = std::ranges::find(trophies_, id, &TROPHY_TYPE::id);
    return trophy != trophies_.end() ? *trophy : TROPHY_TYPE{.id = id};
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    const auto trophy = std::ranges::find(trophies_, id, &TROPHY_TYPE::id);
    if (trophy == trophies_.end()) return;
    trophy->x = x;
    trophy->y = y;
    LocalManager::getInstance().writeLocal_Trophy();
}

void TrophyManager::openTrophy(int id) {
    const auto trophy = std::ranges::find(trophies_, id, &TROPHY_TYPE::id);
    // A repeated win stops here, so it is not celebrated again.
    if (trophy == trophies_.end() || trophy->open) return;
    trophy->open = true;
    // Holds one id only: if 2 and then 5 are won before a celebration, 5 is shown.
    NewOpenTrophy = id;
    LocalManager::getInstance().writeLocal_Trophy();
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (NewOpenTrophy < 1) return false;
    UiLayer::getInstance().emplace<TrophyOpenView>();
    return true;
}

}  // namespace boutique
