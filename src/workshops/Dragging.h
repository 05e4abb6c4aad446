#pragma once

#include "framework/views/DropView.h"

// How every drag in the workshops goes. A drop lands during a move, which hides the copy; the release then
// asks whether it has landed.
namespace boutique::drag {

/// From the finger to the middle of a copy that hangs as it popped up, in fractions of its size.
constexpr engine::Vec2 kMiddle{-0.3f, 0.3f};

/// Starts dragging the node if the touch hits it. The copy shows `picture`, or without one the node itself.
bool pickUp(DropView& view, engine::Node& node, const engine::Touch& touch, const std::string& picture = {});
/// The same for the first of the nodes that the touch hits.
bool pickUpAny(DropView& view, const engine::NodeList& nodes, const engine::Touch& touch);

[[nodiscard]] bool hasLanded(const DropView& view);

/// Lands the copy, and leaves an empty place where it was taken from.
void useUp(DropView& view);

}  // namespace boutique::drag
