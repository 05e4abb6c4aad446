#pragma once

#include "scenes/makeup/HuaZhuangListView.h"

namespace boutique {

/// A make-up tool that paints one part of the face.
struct Brush {
    HUAZHUANG_LIST colours;
    const char* dragPicture;
    bool leavesCaseBehind;  ///< the tool in the tray stays visible during the drag
    engine::Vec2 glitter;   ///< in the drag picture's own space
    engine::Vec2 tip;       ///< from the finger, in fractions of the drag copy's size
    const char* facePart;   ///< under the scene's UI node
    const char* basePicture;
    const char* paintedPrefix;  ///< of the pictures that show the part in each colour
    int (DataManager::*colour)() const;
};

[[nodiscard]] std::span<const Brush> allBrushes();
/// Null for a list that is not of colours.
[[nodiscard]] const Brush* brushOf(HUAZHUANG_LIST colours);

}  // namespace boutique
