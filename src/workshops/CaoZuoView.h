#pragma once

#include "framework/views/Marks.h"
#include "framework/views/StepView.h"
#include "workshops/WorkshopRecipe.h"

namespace boutique {

/// The base of the workshops. The player chooses a fabric, draws and cuts it twice, puts the pieces on the
/// mannequin, and then makes and chooses each decoration.
class CaoZuoView : public StepView {
public:
    /// How often the dress has been cut.
    int cutCount = 0;

    explicit CaoZuoView(const WorkshopRecipe& recipe) : recipe_(recipe) {}

    /// The cloth that the current step belongs to.
    [[nodiscard]] virtual const Cutting& cutting() const { return recipe_.dress; }
    [[nodiscard]] Phase phase() const { return stepNow().phase; }
    [[nodiscard]] engine::Node& onBench(std::string_view name) const {
        return ui().child("zhizuo").child(name);
    }
    [[nodiscard]] engine::Sprite& onMannequin(std::string_view name) const {
        return ui().child("rentai").sprite(name);
    }

    void addList(CAOZUO_LIST list) { caoZuoListView->addList(list); }
    /// Goes on from a list step; does nothing at any other.
    void confirmList();
    /// Shows the recorded variant of one of the workshop's lists on the mannequin: faintly, unless it has
    /// been chosen. A list of another workshop changes nothing.
    virtual void previewList(CAOZUO_LIST /*list*/, bool /*chosen*/) {}

protected:
    /// Adds the list. A workshop calls it after `buildScene`.
    void onRun() override;
    void onExit() override;
    void decodeStep() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void buildScene(GAME_STEP firstStep);
    void hideLinesAndPieces(const Cutting& cloth);
    static void wipeLines(const Cutting& cloth);

    /// The dress-change effect that a decoration appears with.
    enum class Sparkle { full, brief };
    /// Shows a decoration on the mannequin: faintly, until it has been chosen.
    void showDecoration(const MannequinPart& part, bool chosen, Sparkle sparkle = Sparkle::full);
    [[nodiscard]] static int decorationOpacity(bool chosen) {
        return chosen ? marks::kDone : marks::kPreview;
    }

    CaoZuoListView* caoZuoListView = nullptr;

private:
    [[nodiscard]] GAME_STEP nextStep() const { return static_cast<GAME_STEP>(currentStep + 1); }
    /// The current step's row of the recipe; one of the workshop's own for a step that it lacks.
    [[nodiscard]] const WorkshopStep& stepNow() const;
    /// Unless the current step is a popup, begins to read the pictures of the popup after it.
    void readAheadTheNextPopup() const;
    /// Drops the pictures that nothing shows, those of earlier popups among them. It is called as a piece of
    /// work begins: a choice of cloth, a popup once it has been made, and the end.
    static void letGoOfEarlierPopups();
    /// The pen's step of the cutting that the current step belongs to.
    [[nodiscard]] GAME_STEP penStep() const;
    [[nodiscard]] engine::Sprite& linePicture(const CuttingLine& line) const;
    [[nodiscard]] bool isOnLine(engine::Vec2 point) const;
    [[nodiscard]] static std::string pictureOf(const MannequinPart& part);
    engine::Sprite& dress(const MannequinPart& part);

    void layOutLines();
    void cutAlongLines();
    void liftPieces();
    void countCut();
    void turnToMannequin();
    void bringCutCloth();
    void showGarment();
    void endWork();

    bool holdByMiddle(engine::Node& node, const engine::Touch& touch, const std::string& picture = {});
    bool takePen(const engine::Touch& touch);
    void movePen(const engine::Touch& touch);
    void liftPen();
    void moveScissors(const engine::Touch& touch);
    void moveCutCloth(const engine::Touch& touch);

    const WorkshopRecipe& recipe_;
    /// Where the pen painted last, in the world.
    engine::Vec2 penTip_;
    engine::Vec2 cutClothHome_;
};

}  // namespace boutique
