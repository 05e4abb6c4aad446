#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/FrameLog.h"
#include "engine/graphics/Image.h"

struct SDL_Texture;

namespace engine {

/// A picture that the renderer can draw, held with premultiplied alpha.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// How much of its picture a texture holds. A mesh addresses the whole of it, but a picture drawn as a
    /// box can leave out its transparent margins, which are often half of a figure's picture.
    enum class Holds { shownPart, everything };

    /// Null for an empty image.
    [[nodiscard]] static std::shared_ptr<Texture> from(Image image, Holds holds = Holds::everything);
    /// A transparent texture to draw into.
    [[nodiscard]] static std::shared_ptr<Texture> target(Size size);
    /// An asset's texture, shared through the cache; null when it cannot be read.
    [[nodiscard]] static std::shared_ptr<Texture> load(const std::string& path,
                                                       Holds holds = Holds::shownPart);
    /// Begins to decode assets and make them ready on another thread, one after the other, for the next
    /// `load` of each. Those that are cached or being made ready already are left alone.
    static void prefetch(const std::vector<std::string>& paths);
    /// Drops what `prefetch` is making ready of these assets, for pictures that will not be asked for.
    static void forget(const std::vector<std::string>& paths);
    [[nodiscard]] static bool isPrefetched(const std::string& path);
    /// Whether `prefetch` is still making the asset ready, so that a `load` of it now would wait.
    [[nodiscard]] static bool isBeingPrefetched(const std::string& path);
    /// Begins to decode a picture's bytes, shrink it to at most `longestSide` pixels and make it ready on
    /// another thread, after what was begun so before it, for a picture that has come from elsewhere: one
    /// that is large takes much memory while it is decoded. There `ready` is called once it is done; then
    /// `takePrepared(key)`, on the engine's thread, gives the texture at once.
    static void prepare(const std::string& key, std::string bytes, int longestSide,
                        std::function<void()> ready);
    /// What `prepare` made of the bytes: null when they are no sound picture, or nothing was begun under the
    /// key.
    [[nodiscard]] static std::shared_ptr<Texture> takePrepared(const std::string& key);
    /// Pictures begun by `prepare` that have not yet been taken.
    [[nodiscard]] static int untakenPrepared();
    /// Drops the cached textures that nothing else holds. What `prefetch` makes ready stays.
    static void dropUnheld();
    /// Drops the cached textures that nothing else holds, and the pictures made ready that none has asked
    /// for.
    static void purgeCache();
    /// Counts the textures made and deleted, for telling when memory has come and gone.
    [[nodiscard]] static std::uint64_t turnover() { return turnover_; }

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Fills the texture anew from a picture of its size, as `from` would have made it, for a picture that
    /// changes often: a new texture each time broke up the heap. False, and nothing done, for a texture of
    /// the cache, one to draw into, one that holds part of its picture, or a picture of another size.
    bool refill(const Image& image);

    /// The whole picture's, whatever part of it is held.
    [[nodiscard]] Size size() const { return size_; }
    /// Changes whenever what the texture holds does.
    [[nodiscard]] std::uint64_t stamp() const { return stamp_; }

    /// A picture made ready for a texture, as `prefetch` makes it.
    struct Prepared;

private:
    friend class Renderer;
    friend class FrameLog;

    Texture(SDL_Texture* handle, Size size) : handle_(handle), size_(size), stamp_(newStamp()) {}
    /// A number that no texture has had, for contents that are new.
    static std::uint64_t newStamp();
    static inline std::uint64_t turnover_ = 0;
    static std::shared_ptr<Texture> allocate(int access, int width, int height);
    /// A texture to draw into whose pixels are anything until it is drawn over.
    static std::shared_ptr<Texture> blankTarget(Size size);
    static std::shared_ptr<Texture> from(Prepared prepared, Holds holds);

    SDL_Texture* handle_;
    Size size_;
    /// The part of the picture that the handle holds, in fractions of it from the bottom-left corner.
    Rect held_{{}, {1, 1}};
    /// Changes whenever what the texture holds does.
    std::uint64_t stamp_;
    bool opaque_ = false;
    /// A rectangle of the handle's pixels, from its top-left corner, that is opaque all over.
    PixelBox solid_;
    bool isTarget_ = false;
    /// Shared through the cache, so it must not change.
    bool isCached_ = false;
    /// A half-size copy, made when the texture is first shown that small.
    mutable std::shared_ptr<Texture> halved_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
