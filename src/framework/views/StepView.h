#pragma once

#include "framework/views/GameStep.h"
#include "framework/views/SaveFaceView.h"
#include "framework/views/ToolView.h"

namespace boutique {

/// A scene that runs through steps. Each step's layout builds on what the steps before have left.
class StepView : public SaveFaceView {
public:
    GAME_STEP currentStep = STEP_START;

    /// Lays the step out at once, even if it is the current one.
    void changeStep(GAME_STEP step);
    /// An action that changes the step, for the end of a sequence on one of the view's nodes.
    [[nodiscard]] engine::Action goToStep(GAME_STEP step);

protected:
    /// Lays out `currentStep`.
    virtual void decodeStep() {}
};

/// A tool tray that follows the steps of its scene.
class StepToolView : public ToolView {
public:
    GAME_STEP currentStep = STEP_START;

    void changeStep(GAME_STEP step);
    /// Tells of a wrong move: a sound, and the node shakes its head.
    static void addClickNOAction(engine::Node& node);

protected:
    virtual void decodeStep() {}
};

/// The fanfare and confetti at the end of a step scene.
class StepEndView : public BaseView {
protected:
    void onRun() override;
};

}  // namespace boutique
