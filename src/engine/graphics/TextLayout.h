#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

using PangoLayout = struct _PangoLayout;

namespace engine {

struct TextStyle {
    float fontSize = 24;
    bool bold = false;
    bool centered = true;
    Color color;
    Color outline;
    float outlineWidth = 0;
    /// Above 0, a text that needs more lines is cut short with an ellipsis.
    int mostLines = 0;
};

/// A text in any script, shaped and broken into lines.
class TextLayout {
public:
    /// Begins to open the fonts on another thread, so that the first text need not wait for that.
    static void prepareFonts();

    /// A `wrapWidth` of 0 breaks lines only where the text does. Invalid UTF-8 shows as replacement marks.
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth);

    /// The box of the lines, without the outline.
    [[nodiscard]] Size size() const;
    /// How many characters no installed font can show.
    [[nodiscard]] int missingGlyphs() const;
    /// The text's picture is its box with `margin()` around it.
    [[nodiscard]] Size pictureSize() const;
    /// The part of that picture from `top` units down, at `density` pixels a unit.
    [[nodiscard]] Image render(float top, float height, int density) const;
    [[nodiscard]] float margin() const;

private:
    TextStyle style_;
    std::shared_ptr<PangoLayout> layout_;
};

}  // namespace engine
