#include "engine/widgets/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Label::Label(const TextStyle& style, Size area) : style_(style), area_(area) {
    setAnchor(kCenter);
    setSize(area);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    refresh();
}

void Label::setArea(Size area) {
    area_ = area;
    refresh();
}

void Label::refresh() {
    texture_.reset();
    const Size measured = area_.empty() ? layout().size() : area_;
    setSize(
        {area_.width > 0 ? area_.width : measured.width, area_.height > 0 ? area_.height : measured.height});
}

void Label::draw(Renderer& renderer, const Appearance& own) {
    if (!texture_ && !text_.empty()) {
        const TextLayout lines = layout();
        texture_ = Texture::from(lines.render());
        margin_ = lines.margin();
    }
    if (!texture_) return;
    const Size picture = texture_->size();
    const Vec2 spare{size().width - picture.width, size().height - picture.height};
    const Vec2 origin{style_.centered ? std::floor(spare.x / 2) : -margin_,
                      topAligned_ ? spare.y + margin_ : std::floor(spare.y / 2)};
    renderer.drawPicture(*texture_, own.toWorld, {origin, picture}, Color{}.faded(own.opacity));
}

}  // namespace engine
