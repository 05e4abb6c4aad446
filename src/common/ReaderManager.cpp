/*
 * Loads a scene file, scales its root node against the design size and then places it in the
 * window. Loading with a timeline is the same path with one more step: the placed node runs the
 * action read from the same file. No state is kept between calls, and the caller owns what it
 * gets.
 */
#include "common/ReaderManager.h"

#include "engine/loader/SceneFile.h"

namespace boutique {

using namespace engine;

NodePtr ReaderManager::getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                         Size design) {
    NodePtr node = loadScene(path);
    // The scale must be set first, since `applyAlignment` reads it back to work out the spare
    // room.
    applyScale(*node, scale, design);
    applyAlignment(*node, align, design);
    return node;
}

NodePtr ReaderManager::getActionNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                               bool loop, Size design) {
    NodePtr node = getNodeFromStudio(path, align, scale, design);
    node->run(getActionFromStudio(path, loop));
    return node;
}

Action ReaderManager::getActionFromStudio(const std::string& path, bool loop) {
    // Both ways to a timeline pass through here, so they carry the same tag.
    return loadTimeline(path, loop).tagged(kTimelineTag);
}

void ReaderManager::applyScale(Node& node, SCALETYPE scale, Size design) {
    const float across = fullScaleX(design.width);
    const float down = fullScaleY(design.height);
    switch (scale) {
    case SCALE_BIG: return node.setScale(bigScale(design));
    case SCALE_SMALL: return node.setScale(smallScale(design));
    case SCALE_FULL: return node.setScale({across, down});
    case SCALE_FULL_X: return node.setScale(across);
    case SCALE_FULL_Y: return node.setScale(down);
    // `SCALE_NONE` ends here and keeps the scale that the node was loaded with.
    default: return;
    }
}

void ReaderManager::applyAlignment(Node& node, ALIGNTYPE align, Size design) {
    const Size window = windowSize();
    // The two most used rules move the anchor, so that a popup grows from its middle.
    const auto anchorAt = [&](Vec2 fraction) {
        node.setAnchor(fraction);
        node.setPosition(window.at(fraction));
    };
    // Places the node by the room that the scaled design leaves. A 680 x 1210 design at 1.5 in a
    // 1360 x 1815 window leaves 340 x 0, so `ALIGN_CENTER_TOP` puts it at (170, 0).
    const auto shareSpareRoom = [&](Vec2 fraction) {
        const Size spare{window.width - design.width * node.scale().x,
                         window.height - design.height * node.scale().y};
        node.setPosition(spare.at(fraction));
    };
    switch (align) {
    case ALIGN_CENTER: return anchorAt(kCenter);
    case ALIGN_CENTER_BOTTOM: return anchorAt({0.5f, 0});
    case ALIGN_LEFT_TOP: return shareSpareRoom({0, 1});
    case ALIGN_LEFT_CENTER: return shareSpareRoom({0, 0.5f});
    case ALIGN_CENTER_TOP: return shareSpareRoom({0.5f, 1});
    case ALIGN_RIGHT_BOTTOM: return shareSpareRoom({1, 0});
    case ALIGN_RIGHT_TOP: return shareSpareRoom({1, 1});
    case ALIGN_RIGHT_CENTER: return shareSpareRoom({1, 0.5f});
    // Takes `ALIGN_LEFT_BOTTOM` and `ALIGN_NONE` alike, so even the latter drops the position that
    // the file gave.
    default: return node.setPosition({});
    }
}

}  // namespace boutique
