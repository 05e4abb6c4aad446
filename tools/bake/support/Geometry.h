/*
 * Plain value types for points and rectangles in doubles. The methods of Rect leave it unchanged
 * and return new values, so calls can be chained.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace bake {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    // A negative size counts as empty too: a width of 10 grown by -6 becomes -2.
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double maxY() const { return y + height; }
    [[nodiscard]] double longerSide() const { return std::max(width, height); }
    [[nodiscard]] Point centre() const { return {x + width / 2, y + height / 2}; }

    [[nodiscard]] Rect scaled(double by) const { return {x * by, y * by, width * by, height * by}; }
    [[nodiscard]] Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    /// The smallest rectangle on whole numbers that holds this one.
    [[nodiscard]] Rect roundedOut() const {
        // The size comes from the rounded edges, not from rounding the width: x 1.5 and width 2
        // span 1.5 to 3.5, which gives x 1 and width 3.
        const double left = std::floor(x), top = std::floor(y);
        return {left, top, std::ceil(maxX()) - left, std::ceil(maxY()) - top};
    }

    [[nodiscard]] Rect united(const Rect& other) const {
        // An empty rectangle adds nothing, wherever it lies, so a default Rect can start a running
        // union without pulling it towards the origin.
        if (empty()) return other;
        if (other.empty()) return *this;
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - top};
    }
};

}  // namespace bake
