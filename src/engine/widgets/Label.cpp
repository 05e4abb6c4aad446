#include "engine/widgets/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kBandHeight = 512;

/// A slight enlargement is not worth four times the pixels.
int densityFor(float pixelsPerUnit) {
    return static_cast<int>(std::clamp(std::ceil(pixelsPerUnit - 0.15f), 1.f, 3.f));
}

/// Where the character that starts at `at` ends. A byte that begins no sound sequence is one of its own.
size_t characterEnd(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    size_t end = at + 1;
    while (end < std::min(text.size(), at + length) &&
           (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
        ++end;
    }
    return end;
}

/// As much of the text as the lines could hold were every character an eighth of the font size wide. Laying
/// out the rest of a long text would only take time, and be cut off with an ellipsis.
std::string_view showable(std::string_view text, const TextStyle& style, Size area) {
    if (style.mostLines <= 0 || area.width <= 0 || style.fontSize <= 0) return text;
    constexpr float kNarrowest = 1.f / 8;
    const float perLine = std::min(area.width / (style.fontSize * kNarrowest), 1e6f);
    const size_t most = static_cast<size_t>(style.mostLines) * (static_cast<size_t>(perLine) + 1);
    size_t end = 0;
    for (size_t count = 0; count < most && end < text.size(); ++count) {
        end = characterEnd(text, end);
    }
    return text.substr(0, end);
}

}  // namespace

Label::Label(const TextStyle& style, Size area) : style_(style), area_(area) {
    setAnchor(kCenter);
    setSize(area);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    forgetLayout();
    measure();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    forgetLayout();
    measure();
}

void Label::setArea(Size area) {
    if (area.width != area_.width) forgetLayout();
    area_ = area;
    measure();
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_.emplace(shownText(), style_, area_.width);
    return *layout_;
}

std::string_view Label::shownText() const {
    return showable(text_, style_, area_);
}

void Label::forgetLayout() {
    layout_.reset();
    bands_.clear();
}

void Label::measure() {
    const Size measured = area_.empty() ? layout().size() : area_;
    setSize(
        {area_.width > 0 ? area_.width : measured.width, area_.height > 0 ? area_.height : measured.height});
}

void Label::draw(Renderer& renderer, const Appearance& own) {
    if (text_.empty()) return;
    // A list may hold a thousand labels, most of them scrolled out of sight. The text's picture may stick out
    // of the area a little, so a box three times as large stands for it until the text is laid out.
    if (!layout_ && !renderer.shows(own.toWorld, Rect::around(size().center(), size() * 3))) return;
    if (const int needed = densityFor(renderer.pixelsPerUnit(own.toWorld)); needed > density_) {
        density_ = needed;
        bands_.clear();
    }
    const TextLayout& lines = layout();
    const Size picture = lines.pictureSize();
    const Vec2 spare{size().width - picture.width, size().height - picture.height};
    const float left = style_.centered ? std::floor(spare.x / 2) : -lines.margin();
    const float top = picture.height + (topAligned_ ? spare.y + lines.margin() : std::floor(spare.y / 2));

    bands_.resize(static_cast<size_t>(std::ceil(picture.height / kBandHeight)));
    float depth = 0;
    for (TexturePtr& band : bands_) {
        const float height = std::min(kBandHeight, picture.height - depth);
        const Rect box{{left, top - depth - height}, {picture.width, height}};
        if (!renderer.shows(own.toWorld, box)) {
            band.reset();
        } else if (!band) {
            band = Texture::from(lines.render(depth, height, density_));
        }
        if (band) renderer.drawPicture(*band, own.toWorld, box, Color{}.faded(own.opacity));
        depth += height;
    }
}

}  // namespace engine
