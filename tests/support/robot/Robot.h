#pragma once

#include <optional>
#include <random>
#include <set>

#include "common/DataManager.h"
#include "framework/views/GameStep.h"
#include "support/Game.h"

namespace boutique {

/// What the robot wants of a visit.
struct Plan {
    /// The style to make and to dress her in. Without one it follows her wish, or goes against it.
    std::optional<FENGGE> style;
    bool pleasesCustomer = true;
    /// For the choices that do not matter to the score.
    unsigned seed = 1;
};

/// A player. It reads the node tree to aim, but acts only by touches and keys.
/// Every move starts from what it finds on the screen, so it can take over a game in any state.
class Robot {
public:
    explicit Robot(Game& game, Plan plan = {}) : game(game), plan(plan), dice_(plan.seed) {}

    /// Makes one purposeful move, or waits a moment when there is none to make.
    void move();
    /// Throws Stuck when the game stays in one situation for too long.
    void playUntil(const std::function<bool()>& condition);
    /// Until the scene is built and its cover has gone.
    void playTo(CURRENTSCENE scene);
    /// Until the scene's view has reached this step.
    void playTo(GAME_STEP step);
    /// Through the checkout, until the next customer greets.
    void finishVisit();

    /// The scene, its step and the open popups, in words fit for a file name.
    [[nodiscard]] static std::string situation();

    // For the moves of each scene

    /// The style that the plan asks for, given this customer's wish.
    [[nodiscard]] FENGGE style() const;
    /// A number from `first` to `last`.
    [[nodiscard]] int choose(int first, int last);
    /// True the first time that it is asked about this errand in the current view.
    [[nodiscard]] bool firstTime(const std::string& errand);
    /// True when a shown view that claims every touch lies over the node, as a popup does: a touch meant for
    /// the node goes to that view, so the node is as good as hidden.
    [[nodiscard]] static bool isCovered(const engine::Node& node);
    /// Taps the bar's next button, if it is there.
    void tapNext();
    /// Marks a moment worth a picture; the tour takes one.
    void show(const std::string& name) const;

    Game& game;
    Plan plan;
    std::function<void(const std::string& name)> onShow;

private:
    std::minstd_rand dice_;
    std::string lastSituation_;
    engine::Weak<engine::Node> lastView_;
    std::set<std::string> errands_;
};

}  // namespace boutique
