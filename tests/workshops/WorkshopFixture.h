#pragma once

#include "shell/Layers.h"
#include "support/GameTest.h"
#include "support/robot/Workshop.h"

namespace boutique {

class WorkshopFixture : public GameTest {
protected:
    static CaoZuoView& workshop() { return Game::get<CaoZuoView>(); }
    static GAME_STEP step() { return workshop().currentStep; }
    static DataManager& record() { return DataManager::getInstance(); }
    static engine::Node* dragCopy() { return EffectLayer::getInstance().find("drop_view"); }

    static CURRENTSCENE sceneOf(GAME_STEP step) {
        if (step <= STEP_TIANMEI_END) return SCENE_TIANMEI;
        return step <= STEP_GETE_END ? SCENE_GETE : SCENE_GUDIAN;
    }

    /// Enters the step's workshop, plays up to that step, and lets whatever it brings in arrive.
    void startAt(GAME_STEP step) {
        jumpTo(sceneOf(step));
        playTo(step);
    }
    /// Enters the step's workshop and lays that step out, without the work that comes before it.
    void skipTo(GAME_STEP step) {
        jumpTo(sceneOf(step));
        workshop().stopActions();
        workshop().changeStep(step);
    }
    void playTo(GAME_STEP step) {
        robot().playTo(step);
        game().wait(0.7f);
    }
    /// Lifts the finger, and waits until its drag copy has gone.
    void letGo() {
        game().release();
        game().wait(0.35f);
    }
    /// Moves the finger that is down to and fro about a point.
    void wiggle(engine::Vec2 point, int moves) {
        for (int move = 0; move < moves; ++move) {
            game().moveTo(point + engine::Vec2{move % 2 == 0 ? 3.f : -3.f, 0}, 1);
        }
    }

    /// The hints and drag copies that are on the effect layer.
    static std::vector<std::string> hintsAndCopies() {
        std::vector<std::string> names;
        for (const engine::Node& node : EffectLayer::getInstance().children()) {
            if (node.name().ends_with("_head") || node.name() == "drop_view") names.push_back(node.name());
        }
        return names;
    }
};

}  // namespace boutique
