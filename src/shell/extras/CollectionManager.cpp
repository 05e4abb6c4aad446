/*
 * Holds the card records; `getCollect` hands out a copy, so changes must go through `cards()`.
 */
#include "shell/extras/CollectionManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kCardCount = 12;

}  // namespace

void CollectionManager::initCollect() {
    for (int id = 1; id <= kCardCount; ++id) {
        // Values run from 5 for card 1 to 1105 for card 12.
        cards_.push_back({.id = id, .value = 5 + 100 * (id - 1)});
    }
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    const auto card = std::ranges::find(cards_, id, &COLLECT_TYPE::id);
    return card != cards_.end() ? *card : COLLECT_TYPE{.id = id};
}

}  // namespace boutique
