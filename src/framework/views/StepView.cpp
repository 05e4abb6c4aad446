/*
 * Moves a scene or its tool tray to a step by storing the step first and then running the
 * subclass's decodeStep, which so reads the new value; the wrong-move and end-of-scene effects are
 * here too.
 */
#include "framework/views/StepView.h"

#include "framework/effects/ParManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

void StepView::changeStep(GAME_STEP step) {
    currentStep = step;
    decodeStep();
}

Action StepView::goToStep(GAME_STEP step) {
    return call([this, step] { changeStep(step); });
}

void StepToolView::changeStep(GAME_STEP step) {
    currentStep = step;
    decodeStep();
}

void StepToolView::addClickNOAction(Node& node) {
    SoundManager::getInstance().playEffect("cuowutishi.mp3");
    // A second wrong move would otherwise run two shakes at once; the closing turn to 0 levels a
    // node that was caught in mid-swing.
    node.stopActions();
    node.run(sequence(repeat(2, sequence(rotateTo(0.2f, 20), rotateTo(0.2f, -20))), rotateTo(0.1f, 0)));
}

void StepEndView::onRun() {
    SoundManager::getInstance().playEffect("guankajieshu.mp3");
    ParManager::getInstance().addParticle("particle/jieshu/3tongguan.plist", windowSize().at({0.5f, 1}));
}

}  // namespace boutique
