#pragma once

#include <set>

#include "support/Game.h"

namespace boutique {

/// Watches the game for what must never be. Its checks throw std::runtime_error.
class Watchdog {
public:
    explicit Watchdog(Game& game) : game_(game) {}

    void checkFrame();
    /// For when nobody has touched the screen for a while: nothing may be left in mid-drag or still humming.
    void checkAtRest() const;
    /// For when a new customer greets: nothing of the last visit may be left.
    void checkNewVisit() const;

    /// The steps that some view has stood in, as ranges: "2-5, 7".
    [[nodiscard]] std::string stepsReached() const;

private:
    Game& game_;
    engine::Weak<engine::Node> view_;
    /// The loops that played in the frame before.
    std::map<engine::SoundId, std::string> loops_;
    std::set<int> steps_;
};

}  // namespace boutique
