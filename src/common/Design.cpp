/*
 * Turns design sizes into window scales, computed afresh from the stage's size at each call, and
 * uses them to make sprites that fill the window.
 */
#include "common/Design.h"

namespace boutique {

using namespace engine;

float smallScale() {
    return smallScale(kDesignSize);
}

// A 680 x 1210 design in a 1360 x 1815 window has full scales 2 and 1.5: it fits at 1.5 and covers
// at 2.
float smallScale(Size design) {
    return std::min(fullScaleX(design.width), fullScaleY(design.height));
}

float bigScale(Size design) {
    return std::max(fullScaleX(design.width), fullScaleY(design.height));
}

float fullScaleX(float width) {
    return windowSize().width / width;
}

float fullScaleY(float height) {
    return windowSize().height / height;
}

Size windowSize() {
    return stage().size();
}

float topInset() {
    return std::trunc(windowSize().height - stage().safeArea().top());
}

std::string numberedPicture(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number) + ".png";
}

std::shared_ptr<Sprite> stretchedOverWindow(const std::string& picture) {
    auto sprite = create<Sprite>(picture);
    sprite->setPosition(windowSize().center());
    // An empty size would divide by zero below; such a sprite keeps its own scale.
    if (const Size size = sprite->size(); !size.empty()) {
        sprite->setScale({windowSize().width / size.width, windowSize().height / size.height});
    }
    return sprite;
}

std::shared_ptr<Sprite> coveringWindow(const std::string& picture, Size design) {
    auto sprite = create<Sprite>(picture);
    sprite->setPosition(windowSize().center());
    sprite->setScale(bigScale(design));
    return sprite;
}

}  // namespace boutique
