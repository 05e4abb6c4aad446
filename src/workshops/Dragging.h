#pragma once

#include "framework/views/DropView.h"

// How every drag in the workshops goes. A drop lands during a move, which hides the copy; the release then
// asks whether it has landed.
namespace boutique::drag {

/// Starts dragging the node if the touch hits it. The copy shows `picture`, or without one the node itself.
bool pickUp(DropView& view, Node& node, const Touch& touch, const std::string& picture = {});
/// The same for the first of the nodes that the touch hits.
bool pickUpAny(DropView& view, const NodeList& nodes, const Touch& touch);

[[nodiscard]] bool isCarrying(const DropView& view);
[[nodiscard]] bool hasLanded(const DropView& view);
/// The world point at a fraction of the copy's size, when the copy hangs upright from the finger.
[[nodiscard]] Vec2 pointOfCopy(const DropView& view, const Touch& touch, Vec2 fraction);

/// Lands the copy, and leaves an empty place where it was taken from.
void useUp(DropView& view);

}  // namespace boutique::drag
