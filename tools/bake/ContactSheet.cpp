/*
 * Lays the chosen pictures out in rows on one sheet, with name and pixel size below each.
 * contactSheet takes sorted paths from picturesUnder and places all cells first, because the
 * sheet's height is known only after the last one. Then it makes the sheet, paints the ground and
 * has drawCell fill in the cells.
 */
#include "ContactSheet.h"

#include <cstring>

#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr double kSheetWidth = 1600;
constexpr double kGap = 10;
constexpr double kFontSize = 12;
constexpr double kLabelHeight = 30;
/// Pictures are scaled down to fit this.
constexpr Point kLargestCell{387, 560};

struct Cell {
    std::string name;
    Image picture;
    double scale = 1;
    Rect frame;
};

// Keeps the paths that start with at least one prefix. If none is left, as with an empty prefix
// list, it throws, so the layout always has a cell to place.
std::vector<std::string> picturesUnder(const fs::path& assets, const std::vector<std::string>& prefixes) {
    std::vector<std::string> paths = filesUnder(assets, ".png");
    std::erase_if(paths, [&](const std::string& path) {
        return std::ranges::none_of(prefixes,
                                    [&](const std::string& prefix) { return path.starts_with(prefix); });
    });
    if (paths.empty()) throw Error("no picture has such a path");
    // Runs of digits compare as numbers, so a2.png comes before a10.png.
    std::ranges::sort(paths,
                      [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return paths;
}

void drawCell(const Cell& cell, Image& sheet) {
    const Image::Context context = sheet.context();
    cairo_t* cairo = context.get();
    const Rect& frame = cell.frame;
    cairo_set_source_rgb(cairo, 0.56, 0.6, 0.65);
    cairo_rectangle(cairo, frame.x, frame.y, frame.width, frame.height);
    cairo_fill(cairo);
    sheet.draw(cell.picture, {frame.x, frame.y}, cell.scale);

    cairo_set_font_size(cairo, kFontSize);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // The two baselines lie 13 and 26 below the frame, inside the 30 of kLabelHeight.
    cairo_move_to(cairo, frame.x, frame.maxY() + kFontSize + 1);
    cairo_show_text(cairo, cell.name.c_str());
    cairo_set_source_rgb(cairo, 0.8, 0.83, 0.87);
    cairo_move_to(cairo, frame.x, frame.maxY() + 2 * (kFontSize + 1));
    cairo_show_text(cairo, concat(cell.picture.width(), 'x', cell.picture.height()).c_str());
}

}  // namespace

Image contactSheet(const fs::path& assets, const std::vector<std::string>& prefixes) {
    std::vector<Cell> cells;
    Point next{kGap, kGap};
    double bottom = 0;
    for (const std::string& path : picturesUnder(assets, prefixes)) {
        const Image picture = Image::load(assets / path);
        const std::string name = fs::path(path).stem();
        // A 774x560 picture gets min(1, 0.5, 1) = 0.5 and a 387x280 frame; small pictures are not
        // enlarged.
        const double scale =
            std::min({1.0, kLargestCell.x / picture.width(), kLargestCell.y / picture.height()});
        const Rect size = Rect{0, 0, double(picture.width()), double(picture.height())}.scaled(scale);
        // A long name widens its cell, at an estimated 0.6 of the font size per character.
        const double width =
            std::round(std::max(size.width, 0.6 * kFontSize * std::max(name.size(), size_t{7})));
        // With short names, four cells of 387 fit: the fourth starts at 1201, and 1201 + 387 + 10
        // = 1598. A fifth starts a row at bottom, below the tallest cell so far.
        if (next.x + width + kGap > kSheetWidth) next = {kGap, bottom};
        cells.push_back({name, picture, scale, {next.x, next.y, size.width, size.height}});
        next.x += width + kGap;
        bottom = std::max(bottom, std::ceil(next.y + size.height + kLabelHeight + kGap));
    }

    Image sheet{int(kSheetWidth), int(bottom)};
    const Image::Context context = sheet.context();
    cairo_set_source_rgb(context.get(), 0.42, 0.46, 0.52);
    cairo_paint(context.get());
    for (const Cell& cell : cells) {
        drawCell(cell, sheet);
    }
    return sheet;
}

}  // namespace bake
