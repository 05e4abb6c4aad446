#pragma once

#include "common/Design.h"

namespace boutique {

struct TROPHY_TYPE {
    int id = 0;
    /// Its place on the shelf; (0, 0) until it has been given one.
    int x = 0;
    int y = 0;
    /// The trophy has been won.
    bool open = false;
};

/// Knows which of the nine trophies have been won and where they stand, and stores every change.
class TrophyManager : public engine::Singleton<TrophyManager> {
public:
    TrophyManager();

    [[nodiscard]] std::vector<TROPHY_TYPE>& trophies() { return trophies_; }
    /// For an unknown id, an empty record that carries it.
    [[nodiscard]] TROPHY_TYPE getTrophy(int id) const;
    void changeTrophyPosition(int id, int x, int y);
    /// Wins a trophy, unless it has been won before.
    void openTrophy(int id);

    /// The trophy that was won last and has not been celebrated; 0 for none.
    [[nodiscard]] int getNewOpenTrophy() const { return NewOpenTrophy; }
    void setNewOpenTrophy(int id) { NewOpenTrophy = id; }
    /// Starts the celebration of that trophy; false when there is none.
    bool getIsNewOpenTrophy();

private:
    std::vector<TROPHY_TYPE> trophies_;
    int NewOpenTrophy = 0;
};

}  // namespace boutique
