#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Report.h"
#include "engine/platform/Application.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// What a new window may take of the screen; the rest is for its frame and the desktop's panels.
constexpr float kScreenShare = 0.88f;

Window* theWindow = nullptr;

bool fail(const std::string& reason) {
    report("cannot open a window: " + reason);
    return false;
}

/// Takes the video driver that was asked for, or else one that has a display.
bool initVideo() {
    const bool isAsked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Without a runtime folder, merely trying Wayland makes its library complain on stderr.
    if (!isAsked && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    // Without a display SDL falls back to a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return isAsked || (driver != "offscreen" && driver != "dummy") || fail("there is no display");
}

void request(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisampling);
    // The context that the renderer wants; with any other it would close the window and open a second one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

Size fittedToScreen(Size stage) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return stage;
    return stage *
           std::min({1.f, kScreenShare * screen.w / stage.width, kScreenShare * screen.h / stage.height});
}

}  // namespace

bool Window::open(const WindowOptions& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A tool must stay interruptible, though it never looks at events.
    if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!initVideo()) return false;

    request(Application::current().surfaceAttributes());
    const Size size =
        options.offscreen ? options.stageSize * options.density : fittedToScreen(options.stageSize);
    SDL_Window* handle = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!handle) return fail(SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(handle, -1,
                                                SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                    (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) return fail(SDL_GetError());

    theWindow = new Window(handle, renderer, options.offscreen);
    if (!options.icon.empty()) theWindow->setIcon(options.icon);
    stage().setSize(options.stageSize, options.topInset);
    return true;
}

Window::Window(SDL_Window* handle, SDL_Renderer* renderer, bool isOffscreen)
    : handle_(handle), renderer_(renderer), front_(isOffscreen ? nullptr : FrontBuffer::of(handle)) {
    // Offscreen, the renderer draws into a buffer that showing leaves alone.
    renderer_.setKeepsPicture(isOffscreen || front_);
}

Window* Window::current() {
    return theWindow;
}

Renderer& renderer() {
    return theWindow->renderer();
}

void Window::setIcon(const std::string& path) {
    Image icon = Image::load(path);
    if (icon.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels().data(), icon.width(), icon.height(), 32, icon.pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle_, surface);
    SDL_FreeSurface(surface);
}

void Window::drawStage() {
    const Transform toPixels = stageToPixels();
    renderer_.drawFrame(stage().size(), toPixels, [this] { stage().scene().render(renderer_, {}); });
    // A frame that is drawn only where it changed stays inside the stage, and leaves the wall as it was.
    if (surround_ && renderer_.drewWhole())
        surround_->draw(renderer_, {{}, pixelSize()}, toPixels(Rect{{}, stage().size()}), toPixels.xAxis.x);
    // The renderer has now freed the pixels of the textures deleted since the last frame.
    if (const std::uint64_t turnover = Texture::turnover(); turnover != turnover_) {
        turnover_ = turnover;
        releaseFreeMemorySoon();
    }
}

void Window::present() {
    const std::optional<PixelBox> drawn = renderer_.takeUnshown();
    if (!drawn) return;
    if (front_ && pixelSize() == shownSize_) {
        SDL_RenderFlush(renderer_.handle());
        if (front_->show(*drawn, shownSize_)) return;
        // Once a copy has failed, no part is trusted to it again.
        if (front_->isRefused()) {
            front_.reset();
            renderer_.setKeepsPicture(false);
            repaint();
        }
    }
    // Until the window system and SDL agree on a new size, the buffer may be smaller than the window: the
    // frame is shown whole, and the next one drawn whole.
    shownSize_ = pixelSize();
    if (front_) repaint();
    SDL_RenderPresent(renderer_.handle());
}

Image Window::snapshot() {
    // A window that does not keep its picture may hold anything where the last frame drew nothing.
    if (!renderer_.keepsPicture()) repaint();
    drawStage();
    return renderer_.readWindow();
}

Size Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(handle_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::pixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSizeInPixels(handle_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Transform Window::stageToPixels() const {
    const Size pixels = pixelSize();
    const Size units = stage().size();
    const float scale = std::min(pixels.width / units.width, pixels.height / units.height);
    const Rect shown = Rect::around(pixels.center(), units * scale);
    return {{scale, 0}, {0, -scale}, {shown.left(), shown.top()}};
}

float Window::pixelsPerUnit() const {
    return stageToPixels().xAxis.x;
}

bool Window::showsStageAt(Vec2 fraction) const {
    return stageToPixels()(Rect{{}, stage().size()}).contains(pixelSize().at(fraction));
}

Vec2 Window::toStage(Vec2 fraction) const {
    const Vec2 point = stageToPixels().inverse()(pixelSize().at(fraction));
    return {std::clamp(point.x, 0.f, stage().size().width), std::clamp(point.y, 0.f, stage().size().height)};
}

}  // namespace engine
