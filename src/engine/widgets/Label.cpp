#include "engine/widgets/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kBandHeight = 512;

/// A slight enlargement is not worth four times the pixels.
int densityFor(float pixelsPerUnit) {
    return static_cast<int>(std::clamp(std::ceil(pixelsPerUnit - 0.15f), 1.f, 3.f));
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
    if (!layout_) layout_.emplace(text_, style_, area_.width);
    return *layout_;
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
