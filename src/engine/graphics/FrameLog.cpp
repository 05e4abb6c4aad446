#include "engine/graphics/FrameLog.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Beyond this many pairs of differing calls, they are all taken as changed: a new scene, most likely.
constexpr std::size_t kMostComparedPairs = 64 * 1024;
/// Beyond this many changed boxes, they are first gathered into coarse squares.
constexpr std::size_t kMostSortedBoxes = 64;
constexpr int kFirstSquare = 32;

/// A pixel's column or row; far outside the window, the float may not fit an int.
int whole(float value) {
    return static_cast<int>(std::clamp(value, -1e6f, 1e6f));
}

/// A rasterised triangle touches only pixels whose centres lie inside it; one more on every side is safe.
PixelBox boxAround(const SDL_Vertex* corners, int count) {
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    for (int each = 0; each < count; ++each) {
        left = std::min(left, corners[each].position.x);
        right = std::max(right, corners[each].position.x);
        top = std::min(top, corners[each].position.y);
        bottom = std::max(bottom, corners[each].position.y);
    }
    return {whole(std::floor(left)) - 1, whole(std::floor(top)) - 1, whole(std::ceil(right)) + 1,
            whole(std::ceil(bottom)) + 1};
}

/// The pixels whose centres lie inside an upright quad, leaving out those on its edges.
PixelBox coveredPixels(std::span<const SDL_Vertex> corners) {
    const SDL_FPoint a = corners[0].position;
    const SDL_FPoint c = corners[2].position;
    return {whole(std::floor(std::min(a.x, c.x) - 0.5f)) + 1,
            whole(std::floor(std::min(a.y, c.y) - 0.5f)) + 1, whole(std::ceil(std::max(a.x, c.x) - 0.5f)),
            whole(std::ceil(std::max(a.y, c.y) - 0.5f))};
}

/// The two boxes are put together as long as that costs less than `slack` pixels besides theirs.
bool mergeWhileCheap(std::vector<PixelBox>& boxes, long slack) {
    bool merged = false;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const PixelBox both = boxes[a].united(boxes[b]);
            if (both.area() - boxes[a].area() - boxes[b].area() + boxes[a].intersection(boxes[b]).area() >
                slack)
                continue;
            boxes[a] = both;
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
            b = a;
            merged = true;
        }
    }
    return merged;
}

PixelBox onGrid(const PixelBox& box, int side) {
    const auto down = [&](int value) { return static_cast<int>(std::floor(value / double(side))) * side; };
    const auto up = [&](int value) { return static_cast<int>(std::ceil(value / double(side))) * side; };
    return {down(box.left), down(box.top), up(box.right), up(box.bottom)};
}

}  // namespace

/// The pixels that take all of their colour from solid texels, even blended with their neighbours.
PixelBox FrameLog::solidPixels(const Texture& texture, std::span<const SDL_Vertex> corners) {
    if (texture.solid_.empty() || !isUprightQuad(corners)) return {};
    if (!std::ranges::all_of(corners, [](const SDL_Vertex& corner) { return corner.color.a == 255; }))
        return {};
    const SDL_Vertex& a = corners[0];
    const SDL_Vertex& b = corners[1];
    const SDL_Vertex& c = corners[2];
    // A quarter turn of the picture within the quad would swap its rows and columns.
    const bool alongRows = a.position.y == b.position.y;
    if ((a.tex_coord.y == b.tex_coord.y) != alongRows || (a.tex_coord.x == b.tex_coord.x) == alongRows)
        return {};
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.handle_, nullptr, nullptr, &width, &height);
    // Along one axis: the whole pixels whose centres fall between the solid texels' centres, and inside
    // the quad.
    const auto along = [](float from, float to, float fromTexel, float toTexel, int solidFirst, int solidEnd,
                          int& first, int& end) {
        if (fromTexel == toTexel) return false;
        const auto pixelAt = [&](float texel) {
            return from + (texel - fromTexel) * (to - from) / (toTexel - fromTexel);
        };
        const float one = pixelAt(static_cast<float>(solidFirst) + 0.5f);
        const float other = pixelAt(static_cast<float>(solidEnd) - 0.5f);
        // A pixel's more to spare for rounding.
        const float low = std::max(std::min(one, other), std::min(from, to)) + 1;
        const float high = std::min(std::max(one, other), std::max(from, to)) - 1;
        first = whole(std::ceil(low - 0.5f));
        end = whole(std::floor(high - 0.5f)) + 1;
        return first < end;
    };
    PixelBox box;
    const PixelBox& solid = texture.solid_;
    if (!along(a.position.x, c.position.x, a.tex_coord.x * width, c.tex_coord.x * width, solid.left,
               solid.right, box.left, box.right) ||
        !along(a.position.y, c.position.y, a.tex_coord.y * height, c.tex_coord.y * height, solid.top,
               solid.bottom, box.top, box.bottom))
        return {};
    return box;
}

bool isUprightQuad(std::span<const SDL_Vertex> corners) {
    if (corners.size() != 6) return false;
    const auto same = [](const SDL_FPoint& one, const SDL_FPoint& other) {
        return one.x == other.x && one.y == other.y;
    };
    const SDL_FPoint a = corners[0].position;
    const SDL_FPoint b = corners[1].position;
    const SDL_FPoint c = corners[2].position;
    const SDL_FPoint d = corners[5].position;
    if (!same(corners[3].position, a) || !same(corners[4].position, c)) return false;
    const bool alongRows = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool alongColumns = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    return alongRows || alongColumns;
}

PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const PixelBox common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
    return common.empty() ? PixelBox{} : common;
}

std::vector<PixelBox> coveringBoxes(std::vector<PixelBox> boxes, std::size_t most) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.empty(); });
    // Many small boxes are first snapped to ever coarser squares, which makes neighbours one.
    for (int side = kFirstSquare; boxes.size() > kMostSortedBoxes; side *= 2) {
        for (PixelBox& box : boxes) {
            box = onGrid(box, side);
        }
        std::ranges::sort(boxes, {}, [](const PixelBox& box) { return std::tie(box.top, box.left); });
        boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
        mergeWhileCheap(boxes, 0);
    }
    mergeWhileCheap(boxes, 0);
    // Then the pair that wastes least is joined, until few enough are left.
    while (boxes.size() > std::max<std::size_t>(most, 1)) {
        std::size_t first = 0;
        std::size_t second = 1;
        long least = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const long waste = boxes[a].united(boxes[b]).area() - boxes[a].area() - boxes[b].area();
                if (waste < least) {
                    least = waste;
                    first = a;
                    second = b;
                }
            }
        }
        boxes[first] = boxes[first].united(boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
        mergeWhileCheap(boxes, 0);
    }
    return boxes;
}

FrameLog::FrameLog() = default;
FrameLog::~FrameLog() = default;

void FrameLog::begin(int width, int height) {
    width_ = width;
    height_ = height;
    calls_.clear();
    vertices_.clear();
}

void FrameLog::add(const Texture* texture, int blendMode, bool covers, const std::optional<PixelBox>& clip,
                   const std::vector<SDL_Vertex>& vertices) {
    Call call{.texture = texture ? texture->shared_from_this() : nullptr,
              .handle = texture ? texture->handle_ : nullptr,
              .stamp = texture ? texture->stamp_ : 0,
              .blendMode = blendMode,
              .clip = clip,
              .firstVertex = vertices_.size(),
              .vertexCount = vertices.size()};
    call.bounds = boxAround(vertices.data(), static_cast<int>(vertices.size())).intersection(window());
    if (clip) call.bounds = call.bounds.intersection(*clip);
    if (blendMode == SDL_BLENDMODE_NONE && isUprightQuad(vertices)) {
        // Unblended, every pixel that the quad covers takes its colour, whatever lay beneath.
        call.hides = coveredPixels(vertices).intersection(call.bounds);
    } else if (covers && texture) {
        call.hides = solidPixels(*texture, vertices).intersection(call.bounds);
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    calls_.push_back(std::move(call));
}

void FrameLog::release() {
    for (Call& call : calls_) {
        call.texture.reset();
    }
}

const SDL_Vertex* FrameLog::vertices(const Call& call) const {
    return vertices_.data() + call.firstVertex;
}

bool FrameLog::same(const Call& mine, const FrameLog& other, const Call& theirs) const {
    return mine.stamp == theirs.stamp && mine.handle == theirs.handle && mine.blendMode == theirs.blendMode &&
           mine.clip == theirs.clip && mine.vertexCount == theirs.vertexCount &&
           std::memcmp(vertices(mine), other.vertices(theirs), mine.vertexCount * sizeof(SDL_Vertex)) == 0;
}

void FrameLog::addTriangleBoxes(const Call& call, std::vector<PixelBox>& boxes) const {
    const SDL_Vertex* corners = vertices(call);
    for (std::size_t first = 0; first + 3 <= call.vertexCount; first += 3) {
        boxes.push_back(boxAround(corners + first, 3).intersection(call.bounds));
    }
}

std::vector<PixelBox> FrameLog::changesSince(const FrameLog& before, std::size_t most) const {
    if (width_ != before.width_ || height_ != before.height_) return {window()};

    // A pixel shows the same as before when the calls that touch it are the same, in the same order. So
    // the calls that both frames share, in order, stay; where the others touch has changed.
    const std::vector<Call>& now = calls_;
    const std::vector<Call>& then = before.calls_;
    std::size_t start = 0;
    while (start < now.size() && start < then.size() && same(now[start], before, then[start])) {
        ++start;
    }
    std::size_t endNow = now.size();
    std::size_t endThen = then.size();
    while (endNow > start && endThen > start && same(now[endNow - 1], before, then[endThen - 1])) {
        --endNow;
        --endThen;
    }

    std::vector<bool> keptNow(endNow - start, false);
    std::vector<bool> keptThen(endThen - start, false);
    const std::size_t rows = endNow - start;
    const std::size_t columns = endThen - start;
    if (rows * columns <= kMostComparedPairs) {
        // The longest common subsequence of the calls in between.
        std::vector<std::uint16_t> longest((rows + 1) * (columns + 1), 0);
        const auto at = [&](std::size_t row, std::size_t column) -> std::uint16_t& {
            return longest[row * (columns + 1) + column];
        };
        for (std::size_t row = rows; row-- > 0;) {
            for (std::size_t column = columns; column-- > 0;) {
                at(row, column) = same(now[start + row], before, then[start + column])
                                      ? static_cast<std::uint16_t>(at(row + 1, column + 1) + 1)
                                      : std::max(at(row + 1, column), at(row, column + 1));
            }
        }
        for (std::size_t row = 0, column = 0; row < rows && column < columns;) {
            if (same(now[start + row], before, then[start + column])) {
                keptNow[row++] = true;
                keptThen[column++] = true;
            } else if (at(row + 1, column) >= at(row, column + 1)) {
                ++row;
            } else {
                ++column;
            }
        }
    }

    std::vector<PixelBox> changed;
    for (std::size_t row = 0; row < rows; ++row) {
        if (!keptNow[row]) addTriangleBoxes(now[start + row], changed);
    }
    for (std::size_t column = 0; column < columns; ++column) {
        if (!keptThen[column]) before.addTriangleBoxes(then[start + column], changed);
    }
    // Boxes gathered on a grid may reach beyond every change, even out of the world into the window's bars.
    PixelBox reach;
    for (const PixelBox& box : changed) {
        reach = reach.united(box);
    }
    std::vector<PixelBox> boxes = coveringBoxes(std::move(changed), most);
    for (PixelBox& box : boxes) {
        box = box.intersection(reach);
    }
    std::erase_if(boxes, [](const PixelBox& box) { return box.empty(); });
    return boxes;
}

}  // namespace engine
