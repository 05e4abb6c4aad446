#pragma once

#include "common/Design.h"

namespace boutique {

enum SCALETYPE : int {
    SCALE_NONE = 1,
    SCALE_BIG,     ///< covers the window
    SCALE_SMALL,   ///< fits into the window
    SCALE_FULL,    ///< stretched to the window
    SCALE_FULL_X,  ///< as wide as the window
    SCALE_FULL_Y,  ///< as high as the window
};

enum ALIGNTYPE : int {
    ALIGN_NONE = 1,
    ALIGN_CENTER,
    ALIGN_LEFT_BOTTOM,
    ALIGN_LEFT_TOP,
    ALIGN_LEFT_CENTER,
    ALIGN_CENTER_TOP,
    ALIGN_RIGHT_BOTTOM,
    ALIGN_RIGHT_TOP,
    ALIGN_RIGHT_CENTER,
    ALIGN_CENTER_BOTTOM,
};

/// Loads scene files and places them in the window.
class ReaderManager {
public:
    static constexpr int kTimelineTag = 1101;

    [[nodiscard]] static engine::NodePtr getNodeFromStudio(const std::string& path, ALIGNTYPE align,
                                                           SCALETYPE scale,
                                                           engine::Size design = kDesignSize);
    /// The same, with the file's timeline running on the node.
    [[nodiscard]] static engine::NodePtr getActionNodeFromStudio(const std::string& path, ALIGNTYPE align,
                                                                 SCALETYPE scale, bool loop,
                                                                 engine::Size design = kDesignSize);
    /// The file's timeline, for the caller to run on a node of the same file.
    [[nodiscard]] static engine::Action getActionFromStudio(const std::string& path, bool loop);

    static void applyScale(engine::Node& node, SCALETYPE scale, engine::Size design);

private:
    static void applyAlignment(engine::Node& node, ALIGNTYPE align, engine::Size design);
};

}  // namespace boutique
