#pragma once

#include "engine/graphics/TextLayout.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text. It is anchored at its centre.
class Label : public Node {
public:
    /// Lines wrap at the width of `area`. Where `area` is 0 wide or high, the label takes the text's measure.
    explicit Label(const TextStyle& style = {}, Size area = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    void setFontSize(float size);
    void setArea(Size area);
    /// The text starts at the top of the area, instead of lying in its middle.
    void setTopAligned(bool top) { topAligned_ = top; }

    [[nodiscard]] TextLayout layout() const { return {text_, style_, area_.width}; }

protected:
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    void refresh();

    std::string text_;
    TextStyle style_;
    Size area_;
    bool topAligned_ = false;
    /// Made when it is first drawn, with `margin_` pixels around the lines.
    TexturePtr texture_;
    float margin_ = 0;
};

}  // namespace engine
