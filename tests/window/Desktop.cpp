/*
 * Runs a virtual X display and acts on the window shown there as a user or a window manager would.
 * The constructor starts the server, waits for its display number and connects. A screenshot finds
 * the visible window and remembers its id and size, which the other actions use, so one must be
 * taken before them. Requests made through Xlib are followed by a sync, as they might otherwise
 * wait in the client's buffer.
 */
#include "Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <memory>
#include <regex>
#include <span>

namespace outside {
namespace {

/// The server picks a free display, and prints its number when it is ready.
std::string displayOf(Process& server) {
    // The match points into `output`, so both live outside the lambda and change together.
    std::smatch number;
    std::string output;
    const auto isReady = [&] {
        output = server.output();
        // The number counts only with its line end, or a half-written 12 could be read as 1. A
        // server that has exited ends the wait at once, with an empty match.
        return std::regex_search(output, number, std::regex("(?:^|\n)([0-9]+)\n")) || !server.isRunning();
    };
    if (!waitUntil(isReady) || number.empty()) throw std::runtime_error("Xvfb did not start: " + output);
    return ':' + number.str(1);
}

/// 0 when there is none.
Window shownWindow(Display* display, XWindowAttributes& attributes) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    // Xlib allocates the list, so XFree must release it on every way out. A null list is not
    // passed to XFree.
    const std::unique_ptr<Window, decltype(&XFree)> owner(children, XFree);
    for (const Window window : std::span(children, count)) {
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return window;
    }
    return 0;
}

}  // namespace

// `-displayfd 1` makes the server write the number to its standard output, where displayOf looks
// for it.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1366x" + std::to_string(kScreenHeight) + "x24"},
              {}) {
    const std::string name = displayOf(server_);
    variable_ = "DISPLAY=" + name;
    display_ = XOpenDisplay(name.c_str());
    if (!display_) throw std::runtime_error("cannot open display " + name);
    // A window may go at any moment; that is no reason to end the process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() {
    // Members are destroyed after this body, so the connection closes while the server object
    // still exists.
    XCloseDisplay(display_);
}

engine::Image Desktop::screenshot() {
    XWindowAttributes window{};
    window_ = shownWindow(display_, window);
    XImage* shot = window_
                       ? XGetImage(display_, window_, 0, 0, window.width, window.height, AllPlanes, ZPixmap)
                       : nullptr;
    if (!shot) return {};
    windowSize_ = {static_cast<float>(window.width), static_cast<float>(window.height)};
    engine::Image image(window.width, window.height);
    for (int row = 0; row < window.height; ++row) {
        for (int column = 0; column < window.width; ++column) {
            // The screen is 24 bits deep, with red on top: 0x102030 splits into 0x10, 0x20 and
            // 0x30, as each cast keeps the lowest byte.
            const unsigned long rgb = XGetPixel(shot, column, row);
            image.at(column, row) = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
        }
    }
    XDestroyImage(shot);
    return image;
}

void Desktop::click(engine::Vec2 fraction) {
    // The middle of an 800 by 600 window becomes pixel 400, 300. The size is that of the last
    // screenshot.
    const engine::Vec2 pixel = windowSize_.at(fraction);
    Process mouse({"xdotool", "mousemove", "--window", std::to_string(window_),
                   std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y)), "click", "1"},
                  {variable_});
    if (mouse.exitCode() != 0) throw std::runtime_error("xdotool failed: " + mouse.output());
}

void Desktop::setMinimised(bool minimised) {
    (minimised ? XUnmapWindow : XMapWindow)(display_, window_);
    XSync(display_, False);
}

void Desktop::resize(engine::Size size) {
    // At the screen's corner, for a window that is partly off the screen cannot be read.
    XMoveResizeWindow(display_, window_, 0, 0, std::lround(size.width), std::lround(size.height));
    XSync(display_, False);
}

void Desktop::uncover() {
    // A width and height of 0 reach to the window's far edges, and True asks for Expose events,
    // which tell the program to redraw.
    XClearArea(display_, window_, 0, 0, 0, 0, True);
    XSync(display_, False);
}

void Desktop::closeWindow() {
    // Asks the program to close, as a window manager does, so it can end in its own way. Format 32
    // means that the data is read as longs.
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window_,
                             .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XSync(display_, False);
}

}  // namespace outside
