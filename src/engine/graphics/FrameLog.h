#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Vertex;
struct SDL_Texture;

namespace engine {

class Texture;

/// Whole window pixels, from the top-left corner: columns left to right - 1, rows top to bottom - 1.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelBox&) const = default;
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] long area() const { return empty() ? 0 : long(right - left) * (bottom - top); }
    [[nodiscard]] bool meets(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    [[nodiscard]] PixelBox united(const PixelBox& other) const;
    [[nodiscard]] PixelBox intersection(const PixelBox& other) const;
};

/// Whether the triangles are two, a b c and a c d as a quad is sent, that make one rectangle with sides
/// along the window's.
[[nodiscard]] bool isUprightQuad(std::span<const SDL_Vertex> corners);

/// At most `most` boxes that together cover all of `boxes`, with little besides.
[[nodiscard]] std::vector<PixelBox> coveringBoxes(std::vector<PixelBox> boxes, std::size_t most);

/// What a frame sent to the window, in order, so that the next frame need only redraw where it differs.
class FrameLog {
public:
    /// One batch of triangles, with the state that it was drawn in.
    struct Call {
        /// Null for plain colour. Held only until the frame is drawn.
        std::shared_ptr<const Texture> texture;
        SDL_Texture* handle = nullptr;
        /// Tells the texture's contents apart, as they were when it was drawn.
        std::uint64_t stamp = 0;
        int blendMode = 0;
        std::optional<PixelBox> clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// Where it can touch the window.
        PixelBox bounds;
        /// Where it paints every pixel, whatever was there: empty but for an upright quad that is drawn
        /// unblended, or a picture in one that is opaque all over its middle.
        PixelBox hides;
    };

    FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    ~FrameLog();

    /// Starts a frame for a window of this many pixels.
    void begin(int width, int height);
    /// `covers`: the blend mode shows an opaque pixel of the texture in place of what lies beneath.
    void add(const Texture* texture, int blendMode, bool covers, const std::optional<PixelBox>& clip,
             const std::vector<SDL_Vertex>& vertices);
    /// Lets go of the textures, once they are drawn.
    void release();

    /// Where this frame's picture may differ from `before`'s, in at most `most` boxes; the whole window
    /// when the two have different sizes.
    [[nodiscard]] std::vector<PixelBox> changesSince(const FrameLog& before, std::size_t most) const;

    [[nodiscard]] PixelBox window() const { return {0, 0, width_, height_}; }
    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    [[nodiscard]] const SDL_Vertex* vertices(const Call& call) const;

private:
    /// Where an upright quad paints the texture's solid middle.
    [[nodiscard]] static PixelBox solidPixels(const Texture& texture, std::span<const SDL_Vertex> corners);
    [[nodiscard]] bool same(const Call& mine, const FrameLog& other, const Call& theirs) const;
    void addTriangleBoxes(const Call& call, std::vector<PixelBox>& boxes) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
