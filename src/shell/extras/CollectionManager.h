#pragma once

#include "common/Design.h"

namespace boutique {

/// One card of the collection.
struct COLLECT_TYPE {
    int id = 0;
    int value = 0;
    /// The card has been won.
    bool open = false;
};

/// Knows which of the twelve cards have been won.
class CollectionManager : public engine::Singleton<CollectionManager> {
public:
    CollectionManager() { initCollect(); }

    /// Appends the twelve cards, none of them won.
    void initCollect();
    [[nodiscard]] std::vector<COLLECT_TYPE>& cards() { return cards_; }
    /// For an unknown id, an empty record that carries it.
    [[nodiscard]] COLLECT_TYPE getCollect(int id) const;
    /// Hears of every use of a tool or a list item. In this game none of them wins a card.
    void openCollect() {}

private:
    std::vector<COLLECT_TYPE> cards_;
};

}  // namespace boutique
