#pragma once

#include <span>

#include "common/DataManager.h"
#include "framework/views/BaseView.h"
#include "framework/views/GameStep.h"
#include "workshops/CaoZuoListView.h"

// What one workshop has of its own. Numbered families of pictures are given by their prefix.
namespace boutique {

/// A line on the workbench, and the piece that comes off when it is cut.
struct CuttingLine {
    /// Its first child shows the line.
    const char* holder;
    const char* guidePicture;
    const char* drawnPicture;
    const char* piece;
    /// By fabric; null for a piece that always looks the same.
    const char* piecePictures;
};

/// One cloth on the workbench, and how it is cut. The nodes are children of "zhizuo".
struct Cutting {
    const char* cloth;
    const char* checkpoints;
    std::vector<CuttingLine> lines;
    const char* animation;
    float seconds;
};

/// A child of "rentai" that shows one of the player's choices.
struct MannequinPart {
    const char* name;
    const char* pictures;
    int (DataManager::*choice)() const = &DataManager::getBu;
};

/// What a workshop lays out at one of its steps. A cutting's steps come in this order, from its choice on.
enum class Phase {
    choice,
    pen,
    scissors,
    cut,
    piecesAway,
    cutCount,
    mannequin,
    backPiece,
    frontPiece,
    garmentShow,
    garmentTap,
    popup,  ///< something is made in a popup
    list,   ///< and chosen from a list
    end,
    own,  ///< what the workshop lays out itself
};

/// How a popup step makes its popup.
struct PopupMaker {
    std::shared_ptr<BaseView> (*make)() = nullptr;
    bool isGiven = false;
    /// Whose pictures are read while the steps before the popup play.
    const char* sceneFile = nullptr;
};

template <class Popup>
std::shared_ptr<BaseView> makePopup() {
    return engine::create<Popup>();
}

template <class Popup>
constexpr PopupMaker popup{&makePopup<Popup>, true, Popup::kSceneFile};

struct WorkshopStep {
    GAME_STEP step;
    Phase phase;
    /// A popup step's popup.
    PopupMaker popup = {};
    /// A list step's list.
    CAOZUO_LIST list = CAOZUO_NONE;
};

/// Whether a workshop's steps follow one another in the numbering, each phase of a cutting comes after the
/// one before it, popups and lists name theirs, and the last step is the end.
template <size_t N>
consteval bool isStepTable(const WorkshopStep (&steps)[N]) {
    for (size_t i = 0; i < N; ++i) {
        const WorkshopStep& step = steps[i];
        if (step.step != steps[0].step + static_cast<int>(i)) return false;
        if ((step.phase == Phase::popup) != step.popup.isGiven) return false;
        if ((step.phase == Phase::list) != (step.list != CAOZUO_NONE)) return false;
        const bool isCutting = step.phase > Phase::choice && step.phase <= Phase::garmentTap;
        const Phase before = i > 0 ? steps[i - 1].phase : Phase::own;
        if (step.phase == Phase::pen && before != Phase::choice && before != Phase::own) return false;
        if (isCutting && step.phase != Phase::pen &&
            static_cast<int>(before) + 1 != static_cast<int>(step.phase))
            return false;
    }
    return steps[N - 1].phase == Phase::end;
}

struct WorkshopRecipe {
    const char* backdropFile;
    const char* sceneFile;
    Cutting dress;
    std::vector<MannequinPart> mannequin;
    /// The children of "rentai" that the two pieces turn into.
    std::vector<const char*> garment;
    /// The children of "rentai" that stay hidden until their decoration is chosen.
    std::vector<const char*> slots;
    /// Every step of the workshop, in order (`isStepTable`).
    std::span<const WorkshopStep> steps;
};

}  // namespace boutique
