#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/FrameLog.h"
#include "engine/graphics/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

enum class Blend { normal, additive };

struct Vertex {
    Vec2 position;  ///< in world units
    Vec2 uv;        ///< fractions of the texture, from its bottom-left corner
    Color color;
};

/// Triangles that are drawn in one go.
class Mesh {
public:
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    /// The corners go round the quadrilateral.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void addBox(const Transform& toWorld, const Rect& box, Color color, const Rect& uv = kWholeTexture);
    void clear() { vertices_.clear(); }
    [[nodiscard]] std::span<const Vertex> vertices() const { return vertices_; }

private:
    std::vector<Vertex> vertices_;
};

/// Draws in world units, y up, onto the window or into a texture.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* handle);

    /// Blackens the window, and draws a world of the given size through `toPixels`. Only where the picture
    /// differs from the last frame's is drawn anew: all of it, unless the window keeps its picture.
    void drawFrame(Size world, const Transform& toPixels, const std::function<void()>& paint);
    /// True when what is drawn on the window stays there after it is shown.
    void setKeepsPicture(bool keeps) { keepsPicture_ = keeps; }
    [[nodiscard]] bool keepsPicture() const { return keepsPicture_; }
    /// Has the next frame drawn whole, as when the window has lost its picture.
    void forgetPicture() { knowsPicture_ = false; }
    /// Whether the last frame was drawn all over the window; otherwise it drew only inside the world.
    [[nodiscard]] bool drewWhole() const { return drewWhole_; }
    /// Where frames have drawn since this was last asked; nothing when they have drawn nothing.
    [[nodiscard]] std::optional<PixelBox> takeUnshown() { return std::exchange(unshown_, std::nullopt); }
    /// Sends what `paint` draws into the texture, a pixel a unit.
    void drawInto(Texture& target, const std::function<void()>& paint);
    /// Lets `paint` draw only inside a box of the world.
    void drawClipped(const Rect& box, const std::function<void()>& paint);

    /// False when nothing of the box would be seen.
    [[nodiscard]] bool shows(const Transform& toWorld, const Rect& box) const;
    [[nodiscard]] float pixelsPerUnit(const Transform& toWorld) const;

    void clear(Color color);
    void drawPicture(const Texture& texture, const Transform& toWorld, const Rect& box, Color color,
                     const Rect& uv = Mesh::kWholeTexture);
    /// Without a texture the triangles have their corners' colours.
    void drawMesh(const Mesh& mesh, const Texture* texture, Blend blend = Blend::normal);

    /// What has been drawn on the window since it was last presented.
    [[nodiscard]] Image readWindow();
    [[nodiscard]] Image read(Texture& target);

    [[nodiscard]] SDL_Renderer* handle() const { return handle_; }

private:
    friend class Texture;

    /// To be called before a texture that has been drawn into is destroyed.
    void letGo(SDL_Texture* target);

    struct View {
        Transform toPixels;
        std::optional<Rect> clip;  ///< in pixels
    };

    [[nodiscard]] std::optional<PixelBox> pixelClip() const;
    void applyClip();
    void submit(const Mesh& mesh, const Texture* texture, int blendMode);
    /// Draws triangles now, or at the next flush; `texture` may be null.
    void send(SDL_Texture* texture, int blendMode, std::span<const SDL_Vertex> vertices);
    /// Draws the logged frame inside each box.
    void redraw(const std::vector<PixelBox>& boxes);
    /// Draws the calls inside the box, blackened first or over what it holds.
    void redrawIn(const PixelBox& box, std::span<const FrameLog::Call> calls, bool blackens);
    const Texture& halved(const Texture& texture);

    SDL_Renderer* handle_;
    /// Waits until all that was sent has been drawn; null but on the processor.
    void (*finish_)() = nullptr;
    /// Takes a texture off the framebuffer that it is bound to; null where the renderer draws without one.
    void (*detach_)(unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture,
                    int level) = nullptr;
    View view_;
    Mesh scratch_;
    /// While a frame is drawn on the window, its calls are logged and drawn at its end.
    bool logging_ = false;
    std::unique_ptr<FrameLog> drawing_ = std::make_unique<FrameLog>();
    std::unique_ptr<FrameLog> shown_ = std::make_unique<FrameLog>();
    bool knowsPicture_ = false;
    bool drewWhole_ = false;
    bool keepsPicture_ = false;
    std::optional<PixelBox> unshown_;
};

/// The open window's renderer.
[[nodiscard]] Renderer& renderer();

/// Whether each texel of a texture of this size falls on the centre of a pixel, at the texture's own size
/// and moved by whole pixels, so that its nearest texel is all that a pixel shows.
[[nodiscard]] bool showsTexelsOnPixels(std::span<const SDL_Vertex> vertices, int width, int height);

/// Whether the current OpenGL context draws on the processor: with llvmpipe or softpipe, Mesa's renderers
/// without a graphics card.
[[nodiscard]] bool rendersOnTheProcessor();

}  // namespace engine
