#pragma once

#include <optional>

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

    [[nodiscard]] const TextLayout& layout() const;
    /// What is laid out: the text, or only its start when the lines could not show more, however narrow its
    /// characters. The cut falls between characters.
    [[nodiscard]] std::string_view shownText() const;

protected:
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    void forgetLayout();
    void measure();

    std::string text_;
    TextStyle style_;
    Size area_;
    bool topAligned_ = false;
    mutable std::optional<TextLayout> layout_;
    /// The text's picture, in bands from the top. A band is kept only while it is seen, so a text may be very
    /// long.
    std::vector<TexturePtr> bands_;
    /// The bands' pixels a unit: enough for the largest that the label has been shown at.
    int density_ = 1;
};

}  // namespace engine
