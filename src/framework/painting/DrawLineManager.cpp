/*
 * Turns a finger's moves into straight segments on a line node attached to the painted node; each
 * segment starts at the point that the previous call stored.
 */
#include "framework/painting/DrawLineManager.h"

#include <utility>

namespace boutique {

using namespace engine;

namespace {

constexpr float kDefaultLineWidth = 2;

// A channel outside 0 to 1 is clamped first, so the result fits a byte; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

void DrawLineManager::addDraw(Node& parent) {
    drawing_ = &parent.emplace<LineNode>(kDefaultLineWidth);
}

void DrawLineManager::removeDraw() {
    if (!drawing_) return;
    drawing_->clear();
    drawing_->removeFromParent();
    drawing_ = nullptr;
}

void DrawLineManager::onDrawMove(Vec2 point, int width, LineColor color) {
    if (!drawing_) return;
    drawing_->setLineWidth(static_cast<float>(width));
    drawing_->drawLine(std::exchange(lastPoint_, point), point,
                       {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)});
}

}  // namespace boutique
