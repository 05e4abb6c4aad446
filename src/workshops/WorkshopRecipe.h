#pragma once

#include "framework/views/GameStep.h"
#include "shell/DataManager.h"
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
    /// The choice that it begins with. The pen, the scissors, the cut and the pieces' leaving follow.
    GAME_STEP firstStep;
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

/// Two steps: the decoration is made in a popup, then chosen from a list.
struct Decoration {
    std::function<std::shared_ptr<BaseView>()> createPopup;
    CAOZUO_LIST list;
};

struct WorkshopRecipe {
    const char* backdropFile;
    const char* sceneFile;
    Cutting dress;
    std::vector<MannequinPart> mannequin;
    /// The children of "rentai" that the two pieces turn into.
    std::vector<const char*> garment;
    /// The children of "rentai" that stay hidden until their decoration is chosen.
    std::vector<const char*> slots;
    std::vector<Decoration> decorations;
};

}  // namespace boutique
