#pragma once

#include "common/Design.h"

namespace boutique {

/// What decides whether the hall asks for a review.
class PingLunManager : public engine::Singleton<PingLunManager> {
public:
    /// How many working scenes have been built since the prompt was last put off.
    [[nodiscard]] int getChuXianLevel() const { return ChuXianLevel; }
    void setChuXianLevel(int count) { ChuXianLevel = count; }
    /// The player has agreed to rate the game.
    [[nodiscard]] bool getIsPingFen() const { return IsPingFen; }
    void setIsPingFen(bool rated) { IsPingFen = rated; }

private:
    int ChuXianLevel = 0;
    bool IsPingFen = false;
};

}  // namespace boutique
