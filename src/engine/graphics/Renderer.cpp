#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Below this scale bilinear filtering skips pixels, and thin lines break up.
constexpr float kSmallestSmoothScale = 0.45f;
/// Each box that is drawn anew costs a call for every picture under it, so a few larger ones do better.
constexpr std::size_t kMostRedrawnBoxes = 6;
/// Drawing what lies under an opaque middle only around it, in strips, pays when it hides an eighth of a box
/// or more.
constexpr long kLeastHiddenShare = 8;
constexpr Color kWindowBlack{0, 0, 0, 255};
/// As OpenGL and OpenGL ES name them.
constexpr unsigned kFramebuffer = 0x8D40;
constexpr unsigned kColorAttachment = 0x8CE0;
constexpr unsigned kTexture2d = 0x0DE1;
constexpr unsigned kRendererName = 0x1F01;

SDL_BlendMode blendMode(Blend blend) {
    const bool adds = blend == Blend::additive;
    const SDL_BlendFactor kept = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                      adds ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

Image readPixels(SDL_Renderer* renderer, int width, int height) {
    Image image(width, height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), image.pitch());
    for (Color& pixel : image.pixels()) {
        pixel = pixel.unpremultiplied();
    }
    return image;
}

}  // namespace

bool showsTexelsOnPixels(std::span<const SDL_Vertex> vertices, int width, int height) {
    if (vertices.empty()) return false;
    // Far less than a pixel: a texel this close to one falls on it alike either way.
    constexpr float kClose = 1e-3f;
    const auto shift = [&](const SDL_Vertex& vertex) {
        return SDL_FPoint{vertex.position.x - vertex.tex_coord.x * static_cast<float>(width),
                          vertex.position.y - vertex.tex_coord.y * static_cast<float>(height)};
    };
    const SDL_FPoint first = shift(vertices.front());
    const SDL_FPoint whole{std::round(first.x), std::round(first.y)};
    return std::ranges::all_of(vertices, [&](const SDL_Vertex& vertex) {
        const SDL_FPoint each = shift(vertex);
        return std::abs(each.x - whole.x) <= kClose && std::abs(each.y - whole.y) <= kClose;
    });
}

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void Mesh::addBox(const Transform& toWorld, const Rect& box, Color color, const Rect& uv) {
    const auto corner = [&](Vec2 which) { return Vertex{toWorld(box.at(which)), uv.at(which), color}; };
    addQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

Renderer::Renderer(SDL_Renderer* handle) : handle_(handle) {
    // The same call as the renderer attaches with, which it has found to be there.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(handle_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return;
    const std::string_view name = info.name;
    const char* attach = name == "opengles2" ? "glFramebufferTexture2D"
                         : name == "opengl"  ? "glFramebufferTexture2DEXT"
                                             : nullptr;
    if (!attach) return;
    detach_ = reinterpret_cast<decltype(detach_)>(SDL_GL_GetProcAddress(attach));
    if (rendersOnTheProcessor())
        finish_ = reinterpret_cast<decltype(finish_)>(SDL_GL_GetProcAddress("glFinish"));
}

bool rendersOnTheProcessor() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

void Renderer::letGo(SDL_Texture* target) {
    // SDL's OpenGL renderers keep a framebuffer for each size of target, and leave the last texture drawn
    // into attached to it. A texture deleted while attached to a framebuffer that is not bound lives on: the
    // last target of every size would keep its pixels, some 10 MiB of a visit.
    if (!detach_) return;
    SDL_Texture* const outerTarget = SDL_GetRenderTarget(handle_);
    SDL_SetRenderTarget(handle_, target);
    detach_(kFramebuffer, kColorAttachment, kTexture2d, 0, 0);
    SDL_SetRenderTarget(handle_, outerTarget == target ? nullptr : outerTarget);
    applyClip();
}

void Renderer::drawFrame(Size world, const Transform& toPixels, const std::function<void()>& paint) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle_, &width, &height);
    drawing_->begin(width, height);
    view_ = {toPixels, std::nullopt};
    logging_ = true;
    drawClipped({{}, world}, paint);
    logging_ = false;

    std::vector<PixelBox> changed = {drawing_->window()};
    if (knowsPicture_) changed = drawing_->changesSince(*shown_, kMostRedrawnBoxes);
    if (!keepsPicture_ && !changed.empty()) changed = {drawing_->window()};
    drewWhole_ = changed.size() == 1 && changed.front() == drawing_->window();
    redraw(changed);
    drawing_->release();
    std::swap(drawing_, shown_);
    knowsPicture_ = true;
}

void Renderer::redraw(const std::vector<PixelBox>& boxes) {
    const std::vector<FrameLog::Call>& calls = drawing_->calls();
    for (const PixelBox& box : boxes) {
        // The last call that hides a good part of the box under its opaque middle spares all beneath it
        // that much: they are drawn only around it, in up to four strips.
        auto hider = calls.end();
        PixelBox hidden;
        if (box != drawing_->window()) {
            for (auto call = calls.begin(); call != calls.end(); ++call) {
                const PixelBox part = call->hides.intersection(box);
                if (part.area() * kLeastHiddenShare < box.area()) continue;
                hider = call;
                hidden = part;
            }
        }
        const std::span beneath(calls.begin(), hider);
        if (hider == calls.end() || std::ranges::none_of(beneath, [&](const FrameLog::Call& call) {
                return call.bounds.meets(box);
            })) {
            redrawIn(box, calls, true);
        } else {
            for (const PixelBox& strip : {PixelBox{box.left, box.top, box.right, hidden.top},
                                          PixelBox{box.left, hidden.bottom, box.right, box.bottom},
                                          PixelBox{box.left, hidden.top, hidden.left, hidden.bottom},
                                          PixelBox{hidden.right, hidden.top, box.right, hidden.bottom}}) {
                if (!strip.empty()) redrawIn(strip, beneath, true);
            }
            redrawIn(box, std::span(hider, calls.end()), false);
        }
        unshown_ = unshown_ ? unshown_->united(box) : box;
    }
    SDL_RenderSetClipRect(handle_, nullptr);
}

void Renderer::redrawIn(const PixelBox& box, std::span<const FrameLog::Call> calls, bool blackens) {
    const auto toSdl = [](const PixelBox& pixels) {
        return SDL_Rect{pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top};
    };
    const bool isWhole = box == drawing_->window();
    const auto shows = [&](const FrameLog::Call& call) {
        return call.bounds.meets(box) && (!call.clip || call.clip->meets(box));
    };
    const auto first = std::ranges::find_if(calls, shows);
    if (blackens) {
        const SDL_Rect area = toSdl(box);
        SDL_RenderSetClipRect(handle_, isWhole ? nullptr : &area);
        SDL_SetRenderDrawColor(handle_, kWindowBlack.r, kWindowBlack.g, kWindowBlack.b, kWindowBlack.a);
        if (isWhole) {
            // Clearing needs no shader, which a renderer without a GPU would first have to compile: that
            // made up a tenth of the time to the first frame.
            SDL_RenderClear(handle_);
        } else if (first == calls.end() || first->hides.intersection(box) != box) {
            // Where a backdrop is copied over all of the box, blackening it first is lost work.
            SDL_SetRenderDrawBlendMode(handle_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(handle_, nullptr);
        }
    }
    for (auto call = first; call != calls.end(); ++call) {
        if (!shows(*call)) continue;
        const std::optional<PixelBox> clip =
            isWhole ? call->clip : call->clip.value_or(box).intersection(box);
        const SDL_Rect clipArea = clip ? toSdl(*clip) : SDL_Rect{};
        SDL_RenderSetClipRect(handle_, clip ? &clipArea : nullptr);
        send(call->handle, call->blendMode, {drawing_->vertices(*call), call->vertexCount});
    }
}

void Renderer::drawInto(Texture& target, const std::function<void()>& paint) {
    SDL_Texture* const outerTarget = SDL_GetRenderTarget(handle_);
    const View outerView = std::exchange(view_, {{{1, 0}, {0, -1}, {0, target.size().height}}, std::nullopt});
    const bool wasLogging = std::exchange(logging_, false);
    target.halved_.reset();
    SDL_SetRenderTarget(handle_, target.handle_);
    paint();
    SDL_SetRenderTarget(handle_, outerTarget);
    if (finish_) {
        // On the processor, each batch of drawing that is handed over while the last is still being drawn
        // gets a store of its own, and keeps the textures that it drew with until its store is needed
        // again. The stores that only a burst of targets needed kept the pictures of scenes long gone, some
        // 5 to 13 MiB at the end of a visit. Drawn one at a time, the targets need no store of their own.
        SDL_RenderFlush(handle_);
        finish_();
    }
    target.stamp_ = Texture::newStamp();
    logging_ = wasLogging;
    view_ = outerView;
    applyClip();
}

void Renderer::drawClipped(const Rect& box, const std::function<void()>& paint) {
    const std::optional<Rect> outer = view_.clip;
    const Rect pixels = outer ? outer->intersection(view_.toPixels(box)) : view_.toPixels(box);
    if (pixels.size.width < 1 || pixels.size.height < 1) return;
    view_.clip = pixels;
    applyClip();
    paint();
    view_.clip = outer;
    applyClip();
}

std::optional<PixelBox> Renderer::pixelClip() const {
    if (!view_.clip) return std::nullopt;
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const Rect& clip = *view_.clip;
    return PixelBox{whole(clip.left()), whole(clip.bottom()), whole(clip.right()), whole(clip.top())};
}

void Renderer::applyClip() {
    // A logged frame sets its clips as it is drawn.
    if (logging_) return;
    const std::optional<PixelBox> clip = pixelClip();
    const SDL_Rect pixels =
        clip ? SDL_Rect{clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top}
             : SDL_Rect{};
    SDL_RenderSetClipRect(handle_, clip ? &pixels : nullptr);
}

bool Renderer::shows(const Transform& toWorld, const Rect& box) const {
    return !view_.clip || view_.clip->intersects((view_.toPixels * toWorld)(box));
}

float Renderer::pixelsPerUnit(const Transform& toWorld) const {
    return std::sqrt(std::abs((view_.toPixels * toWorld).determinant()));
}

void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(handle_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(handle_);
}

void Renderer::drawPicture(const Texture& texture, const Transform& toWorld, const Rect& box, Color color,
                           const Rect& uv) {
    if (!shows(toWorld, box) || uv.size.empty()) return;

    // Of a texture that leaves out its picture's margins, only the held part is drawn, in its part of the
    // box.
    const Rect& held = texture.held_;
    const Rect part = uv.intersection(held);
    if (part.size.empty()) return;
    const Rect shownBox = box.part(part.fractionsOf(uv));
    const Rect heldUv = part.fractionsOf(held);

    const Transform toPixels = view_.toPixels * toWorld;
    const float shownArea = std::abs(toPixels.determinant()) * shownBox.size.width * shownBox.size.height;
    const float ownArea = texture.size().width * part.size.width * texture.size().height * part.size.height;
    const bool isSmall = shownArea < ownArea * kSmallestSmoothScale * kSmallestSmoothScale;
    const Texture& shown = isSmall ? halved(texture) : texture;

    scratch_.clear();
    scratch_.addBox(toWorld, shownBox, color, heldUv);
    // Backdrops need no blending, which spares a renderer without a GPU much of its work.
    submit(scratch_, &shown,
           texture.opaque_ && color.a == 255 ? SDL_BLENDMODE_NONE : blendMode(Blend::normal));
}

const Texture& Renderer::halved(const Texture& texture) {
    if (!texture.halved_) {
        const Size held{texture.size().width * texture.held_.size.width,
                        texture.size().height * texture.held_.size.height};
        // Not cleared first, as `Texture::target` would be: the copy covers all of it, unblended.
        const TexturePtr half = Texture::blankTarget(held * 0.5f);
        if (!half) return texture;
        Mesh whole;
        whole.addBox({}, {{}, half->size()}, {});
        drawInto(*half, [&] { submit(whole, &texture, SDL_BLENDMODE_NONE); });
        texture.halved_ = half;
    }
    return *texture.halved_;
}

void Renderer::drawMesh(const Mesh& mesh, const Texture* texture, Blend blend) {
    submit(mesh, texture, blendMode(blend));
}

void Renderer::submit(const Mesh& mesh, const Texture* texture, int mode) {
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (const Vertex& vertex : mesh.vertices()) {
        const Vec2 pixel = view_.toPixels(vertex.position);
        const Color color = vertex.color.premultiplied();
        vertices.push_back({{pixel.x, pixel.y},
                            {color.r, color.g, color.b, color.a},
                            {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(1 - vertex.uv.y, 0.f, 1.f)}});
    }
    if (vertices.empty()) return;
    if (logging_) {
        const bool covers = mode == SDL_BLENDMODE_NONE || mode == blendMode(Blend::normal);
        return drawing_->add(texture, mode, covers, pixelClip(), vertices);
    }
    send(texture ? texture->handle_ : nullptr, mode, vertices);
}

void Renderer::send(SDL_Texture* texture, int mode, std::span<const SDL_Vertex> vertices) {
    if (texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // Backdrops mostly fall on whole pixels at their own size. There the nearest texel is the
        // one that blending four would give, and on the processor it costs a third less to draw.
        const SDL_ScaleMode wanted =
            showsTexelsOnPixels(vertices, width, height) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode now = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(texture, &now);
        if (now != wanted) {
            // The renderer changes a texture's sampling at once, but draws what it was sent only when
            // flushed.
            SDL_RenderFlush(handle_);
            SDL_SetTextureScaleMode(texture, wanted);
        }
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
    } else {
        SDL_SetRenderDrawBlendMode(handle_, static_cast<SDL_BlendMode>(mode));
    }
    SDL_RenderGeometry(handle_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

Image Renderer::readWindow() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle_, &width, &height);
    return readPixels(handle_, width, height);
}

Image Renderer::read(Texture& target) {
    Image image;
    drawInto(target, [&] {
        image = readPixels(handle_, static_cast<int>(target.size().width),
                           static_cast<int>(target.size().height));
    });
    return image;
}

}  // namespace engine
