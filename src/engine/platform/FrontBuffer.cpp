#include "engine/platform/FrontBuffer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <string_view>

#include "engine/graphics/Renderer.h"

namespace engine {

std::unique_ptr<FrontBuffer> FrontBuffer::of(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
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
    return std::unique_ptr<FrontBuffer>(new FrontBuffer(window, display, system.info.x11.window, copy));
#else
    static_cast<void>(window);
    return nullptr;
#endif
}

void FrontBuffer::show(const PixelBox& box) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // What was drawn before the window shrank may reach beyond it now.
    const PixelBox shown = box.intersection({0, 0, width, height});
    if (shown.empty()) return;
    // GL counts rows from the bottom.
    copy_(display_, drawable_, shown.left, height - shown.bottom, shown.right - shown.left,
          shown.bottom - shown.top);
}

}  // namespace engine
