#include "engine/platform/FrontBuffer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <string_view>

#include "engine/core/Report.h"
#include "engine/graphics/Renderer.h"

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// What a copy needs of Xlib, which SDL has already loaded.
struct Xlib {
    decltype(&XCheckIfEvent) checkIfEvent = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XGetErrorText) getErrorText = nullptr;
};

Xlib xlib;

/// The errors that the window system answers a copy with, which Xlib's own handler would end the
/// process for. Those of earlier requests go on to that handler.
struct Watch {
    Display* display = nullptr;
    unsigned long firstRequest = 0;
    XErrorHandler outer = nullptr;
    /// Of the first error; 0 while there is none.
    unsigned char error = 0;
};

Watch watch;

int catchCopyError(Display* display, XErrorEvent* error) {
    if (display != watch.display || error->serial < watch.firstRequest)
        return watch.outer ? watch.outer(display, error) : 0;
    if (watch.error == 0) watch.error = error->error_code;
    return 0;
}

/// What is asked of the events that wait in Xlib's queue.
struct Resize {
    unsigned long window;
    Size drawing;
    bool isWaiting = false;
};

/// Finds a new size of the window among the waiting events, and takes none of them.
Bool findResize(Display*, XEvent* event, XPointer argument) {
    auto& resize = *reinterpret_cast<Resize*>(argument);
    const XConfigureEvent& configure = event->xconfigure;
    if (event->type == ConfigureNotify && configure.window == resize.window &&
        Size{float(configure.width), float(configure.height)} != resize.drawing)
        resize.isWaiting = true;
    return False;
}

bool loadXlib() {
    void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return false;
    xlib.checkIfEvent = reinterpret_cast<decltype(xlib.checkIfEvent)>(dlsym(library, "XCheckIfEvent"));
    xlib.sync = reinterpret_cast<decltype(xlib.sync)>(dlsym(library, "XSync"));
    xlib.setErrorHandler =
        reinterpret_cast<decltype(xlib.setErrorHandler)>(dlsym(library, "XSetErrorHandler"));
    xlib.getErrorText = reinterpret_cast<decltype(xlib.getErrorText)>(dlsym(library, "XGetErrorText"));
    dlclose(library);
    return xlib.checkIfEvent && xlib.sync && xlib.setErrorHandler && xlib.getErrorText;
}

}  // namespace
#endif

std::unique_ptr<FrontBuffer> FrontBuffer::of(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11 || !loadXlib())
        return nullptr;
    // Only when SDL drew through GLX, which it has already loaded; through EGL it does not copy parts.
    void* const glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!glx) return nullptr;
    using Find = void* (*)(const unsigned char*);
    using Current = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    const auto find = reinterpret_cast<Find>(dlsym(glx, "glXGetProcAddressARB"));
    const auto current = reinterpret_cast<Current>(dlsym(glx, "glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(dlsym(glx, "glXQueryExtensionsString"));
    dlclose(glx);
    if (!find || !current || !extensions || !current()) return nullptr;

    Display* display = system.info.x11.display;
    const char* offered = extensions(display, DefaultScreen(display));
    if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return nullptr;
    const auto copy =
        reinterpret_cast<Copy>(find(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy || !rendersOnTheProcessor()) return nullptr;
    return std::unique_ptr<FrontBuffer>(new FrontBuffer(display, system.info.x11.window, copy));
#else
    static_cast<void>(window);
    return nullptr;
#endif
}

bool FrontBuffer::show(const PixelBox& box, Size drawing) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (isRefused_) return false;
    auto* const display = static_cast<Display*>(display_);
    watch = {.display = display, .firstRequest = NextRequest(display)};
    watch.outer = xlib.setErrorHandler(catchCopyError);
    // SDL hears of a new size only when it reads its events, and the buffer behind the drawing may have it
    // already: Mesa asks the X server for the window's size when it makes the buffer anew, and the answer
    // comes behind the events that went before it, into the same queue. While a new size waits there, a
    // copy could ask for rows that the buffer does not have, so the drawing is shown whole.
    Resize resize{.window = drawable_, .drawing = drawing};
    XEvent unused;
    xlib.checkIfEvent(display, &unused, findResize, reinterpret_cast<XPointer>(&resize));
    const bool isSameSize = !resize.isWaiting;
    const int width = int(drawing.width);
    const int height = int(drawing.height);
    const PixelBox shown = box.intersection({0, 0, width, height});
    if (isSameSize && !shown.empty()) {
        // GL counts rows from the bottom.
        copy_(display, drawable_, shown.left, height - shown.bottom, shown.right - shown.left,
              shown.bottom - shown.top);
        // So that an error of the copy is told now, and not to whatever asks the window system next.
        xlib.sync(display, False);
    }
    xlib.setErrorHandler(watch.outer);
    if (watch.error == 0) return isSameSize;

    isRefused_ = true;
    char text[160] = "";
    xlib.getErrorText(display, watch.error, text, sizeof text);
    report(std::string("the window system refused to show part of a frame (") + text +
           "), so every frame is shown whole from now on");
    return false;
#else
    static_cast<void>(box);
    static_cast<void>(drawing);
    return false;
#endif
}

}  // namespace engine
