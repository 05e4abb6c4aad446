/*
 * Checks rules that hold whatever the player does, and throws on the first one broken. The frame
 * check compares each frame with the one before, so it has to run in every frame; the other two
 * look only at the present state and fit only the moments they are meant for.
 */
#include "monkey/Watchdog.h"

#include "framework/views/StepView.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "workshops/popups/FeedPopup.h"

namespace boutique {

using namespace engine;

namespace {

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

void Watchdog::checkFrame() {
    if (!game_.problems().empty()) throw std::runtime_error(game_.problems().front());

    Node* view = MainLayer::getInstance().getUINode();
    // Only the frame in which the view changes compares loops. An id that played in the last frame
    // of the old view must be gone by now; the same sound started anew under another id is fine.
    if (view && view != view_.get()) {
        for (const auto& [id, file] : loops_) {
            require(!game_.audio().loops.contains(id), file + " outlived its scene");
        }
    }
    view_ = view;
    loops_ = game_.audio().loops;

    if (!view) return;
    // Steps are looked for in the view and its direct children, no deeper.
    NodeList candidates = view->children();
    candidates.push_back(*view);
    for (const Node& node : candidates) {
        if (const auto* stepped = dynamic_cast<const StepView*>(&node)) steps_.insert(stepped->currentStep);
    }
}

void Watchdog::checkAtRest() const {
    require(!EffectLayer::getInstance().find("drop_view"), "a drag copy was left behind");
    require(ButtonLayer::getInstance().setOnItem->worldBox().left() > 0, "the bar did not come back");
    for (const auto& [id, file] : game_.audio().loops) {
        // That popup's machine runs for as long as it is open.
        require(Game::find<FeedPopup>() != nullptr, file + " plays on and on");
    }
}

void Watchdog::checkNewVisit() const {
    checkAtRest();
    for (const char* hint : {"click_head", "move_head", "tishiquan_head"}) {
        require(!EffectLayer::getInstance().find(hint),
                std::string("the hint ") + hint + " outlived its scene");
    }
    require(EffectLayer::getInstance().isVisible(), "the effect layer stayed hidden");
}

// Walks the sorted set: from 2, 3, 4, 5, 7 it writes 2 because 1 is missing, skips 3 and 4, closes
// with -5 because 6 is missing, and starts again at 7.
std::string Watchdog::stepsReached() const {
    std::string ranges;
    for (const int step : steps_) {
        if (!steps_.contains(step - 1)) {
            ranges += (ranges.empty() ? "" : ", ") + std::to_string(step);
        } else if (!steps_.contains(step + 1)) {
            ranges += '-' + std::to_string(step);
        }
    }
    return ranges;
}

}  // namespace boutique
