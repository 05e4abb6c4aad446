#pragma once

#include <optional>
#include <vector>

#include "pictures/Drawing.h"
#include "support/Json.h"
#include "support/Text.h"

namespace bake {

struct Layer {
    Reference element;
    std::string style;
    Point move;
    Point scale{1, 1};
    /// Degrees, clockwise.
    double rotation = 0;
    double opacity = 1;
};

/// How one picture is made. docs/assets.md explains the fields.
struct PictureRecipe {
    std::string path;
    Variables variables;
    /// From back to front; none for a blank picture.
    std::vector<Layer> layers;
    std::optional<Rect> box;
    std::optional<Point> fit;
    double margin = 2;
    double scale = 1;
};

/// The pictures that one entry of a picture table stands for.
[[nodiscard]] std::vector<PictureRecipe> readFamily(const json::Value& entry);

}  // namespace bake
