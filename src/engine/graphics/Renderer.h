#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"

struct SDL_Renderer;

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
    explicit Renderer(SDL_Renderer* handle) : handle_(handle) {}

    /// Blackens the window, and draws a world of the given size through `toPixels`.
    void drawFrame(Size world, const Transform& toPixels, const std::function<void()>& paint);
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
    struct View {
        Transform toPixels;
        std::optional<Rect> clip;  ///< in pixels
    };

    void applyClip();
    void submit(const Mesh& mesh, const Texture* texture, int blendMode);
    const Texture& halved(const Texture& texture);

    SDL_Renderer* handle_;
    View view_;
    Mesh scratch_;
};

/// The open window's renderer.
[[nodiscard]] Renderer& renderer();

}  // namespace engine
