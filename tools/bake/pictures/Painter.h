#pragma once

#include "pictures/ArtFolder.h"
#include "pictures/Image.h"
#include "pictures/PictureTable.h"

namespace bake {

/// A rendered window onto a drawing. Rectangles are in pixels from the drawing's (0, 0), y down.
struct Patch {
    Image image;
    Rect window;

    /// Empty if nothing is drawn in the window.
    [[nodiscard]] Rect ink() const;
};

/// Renders the layers of one picture. Every `scale` is in pixels a drawing unit.
class Painter {
public:
    Painter(const PictureRecipe& recipe, const ArtFolder& art);

    /// Changes whenever what would be painted does.
    [[nodiscard]] const std::string& key() const { return key_; }
    /// That of the first layer.
    [[nodiscard]] const Rect& viewBox() const { return viewBox_; }

    [[nodiscard]] Patch paint(const Rect& window, double scale) const;
    /// Paints a window on whole pixels that holds all the ink. Throws if there is none.
    [[nodiscard]] Patch paintAll(double scale) const;
    /// Scales and centres the ink, or what `box` shows of it, in an image of `size`. Also gives its bounds in
    /// units.
    [[nodiscard]] std::pair<Image, Rect> paintFitted(Point size, double margin,
                                                     const std::optional<Rect>& box) const;

private:
    [[nodiscard]] Rect roughInk() const;
    [[nodiscard]] Patch paintAround(const Rect& area, double scale) const;

    fs::path importFolder_;
    /// The markup of each layer, in its place.
    std::vector<std::string> layers_;
    std::string key_;
    Rect viewBox_;
    /// Where ink is looked for, in drawing units.
    Rect searchArea_;
};

}  // namespace bake
