#pragma once

#include "Process.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

using Display = struct _XDisplay;

namespace outside {

/// An X server with the screen of a small laptop, and what a user can do to the one window on it.
class Desktop {
public:
    static constexpr int kScreenHeight = 768;

    Desktop();
    ~Desktop();

    /// "DISPLAY=...", for the environment of a program.
    [[nodiscard]] const std::string& variable() const { return variable_; }

    /// The window's pixels; empty while none is shown.
    [[nodiscard]] engine::Image screenshot();
    /// The point is given in fractions of the window, from its top-left corner.
    void click(engine::Vec2 fraction);
    void setMinimised(bool minimised);
    /// As dragging the window's corner does.
    void resize(engine::Size size);
    /// As when a window that lay over it goes away: the program is asked for its whole picture again.
    void uncover();
    /// As the button in a window's frame does.
    void closeWindow();

private:
    Process server_;
    std::string variable_;
    Display* display_;
    /// The window that the last screenshot showed.
    unsigned long window_ = 0;
    engine::Size windowSize_;
};

}  // namespace outside
