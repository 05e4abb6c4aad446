#pragma once

#include "framework/views/DropView.h"
#include "framework/views/GameStep.h"

namespace boutique {

struct PickerRecipe {
    const char* sceneFile;
    /// The child of the workshop's "zhizuo" that a sample is dragged onto.
    const char* cloth;
    GAME_STEP next;
};

/// A panel of samples, the children of its "tool", that slides in beside a workshop's bench. Once one has
/// been dragged onto the cloth, it slides out and gives the workshop its next step.
class BenchPicker : public DropView {
public:
    explicit BenchPicker(PickerRecipe recipe) : recipe_(recipe) {}

protected:
    /// The sample with this tag has reached the cloth.
    virtual void choose(int tag) = 0;
    [[nodiscard]] engine::Sprite& cloth() const;

    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    PickerRecipe recipe_;
};

/// The fabric picker of the current scene's workshop.
class CaoZuoBuView : public BenchPicker {
public:
    CaoZuoBuView();

protected:
    void choose(int fabric) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// The cloth of the sample in the finger.
    std::string readingAhead_;
};

/// The picker of the classical shirt's style.
class GuDianYangShiView : public BenchPicker {
public:
    GuDianYangShiView() : BenchPicker({"t_csb/3_yangshi.csb", "bu_chenshan", STEP_GUDIAN_CHENSHAN_BI_DRAW}) {}

protected:
    void choose(int style) override;
};

}  // namespace boutique
