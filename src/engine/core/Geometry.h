#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point or a displacement; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    [[nodiscard]] float length() const { return std::hypot(x, y); }
};

/// Gives exactly `to` at t = 1.
[[nodiscard]] inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    /// The point that lies at these fractions of the width and the height.
    [[nodiscard]] constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    [[nodiscard]] constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }
};

/// An upright box. Its edges count as inside; an empty one holds nothing and meets nothing.
struct Rect {
    Vec2 origin;
    Size size;

    [[nodiscard]] static constexpr Rect between(Vec2 low, Vec2 high) {
        return {low, {high.x - low.x, high.y - low.y}};
    }
    [[nodiscard]] static constexpr Rect around(Vec2 center, Size size) {
        return {center - size.center(), size};
    }

    [[nodiscard]] constexpr float left() const { return origin.x; }
    [[nodiscard]] constexpr float right() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float bottom() const { return origin.y; }
    [[nodiscard]] constexpr float top() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
    [[nodiscard]] constexpr Vec2 center() const { return origin + size.center(); }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return !size.empty() && left() <= point.x && point.x <= right() && bottom() <= point.y &&
               point.y <= top();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        const Size common = intersection(other).size;
        return !size.empty() && !other.size.empty() && common.width >= 0 && common.height >= 0;
    }
    /// This box in fractions of another, counted from that one's bottom-left corner.
    [[nodiscard]] constexpr Rect fractionsOf(const Rect& outer) const {
        const auto fraction = [&](Vec2 point) {
            return Vec2{(point.x - outer.left()) / outer.size.width,
                        (point.y - outer.bottom()) / outer.size.height};
        };
        return between(fraction(origin), fraction(at({1, 1})));
    }
    /// The part of this box that fractions of it name.
    [[nodiscard]] constexpr Rect part(const Rect& fractions) const {
        return between(at(fractions.origin), at(fractions.at({1, 1})));
    }
    /// The smallest box that holds both.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }
    /// Empty when the two do not overlap.
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
};

/// Maps one space into another: a point goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    [[nodiscard]] static Transform of(Vec2 position, float degrees, Vec2 scale) {
        const float cos = degrees == 0 ? 1 : std::cos(degrees * kRadiansPerDegree);
        const float sin = degrees == 0 ? 0 : std::sin(degrees * kRadiansPerDegree);
        return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
    }

    [[nodiscard]] constexpr Vec2 turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return turn(point) + origin; }

    /// The upright box around the mapped one.
    constexpr Rect operator()(const Rect& box) const {
        const Vec2 across = xAxis * box.size.width;
        const Vec2 up = yAxis * box.size.height;
        const Vec2 corner = (*this)(box.origin);
        return Rect::between(corner + Vec2{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                                           std::min(across.y, 0.f) + std::min(up.y, 0.f)},
                             corner + Vec2{std::max(across.x, 0.f) + std::max(up.x, 0.f),
                                           std::max(across.y, 0.f) + std::max(up.y, 0.f)});
    }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    [[nodiscard]] constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// True when everything lands on one line or point, as at scale 0.
    [[nodiscard]] bool collapsed() const { return std::abs(determinant()) < 1e-9f; }

    /// A collapsed transform has no inverse: the result then maps everything to (0, 0).
    [[nodiscard]] Transform inverse() const {
        const float factor = collapsed() ? 0 : 1 / determinant();
        Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
        result.origin = result.turn(origin) * -1;
        return result;
    }
};

}  // namespace engine
