#pragma once

#include "common/Design.h"

// Opacity carries a node's state: a step lays a node out at one of these marks, and a touch or an action
// raises it. The marks that are not 255 look alike to the eye, or not at all, so only the code tells them.
namespace boutique::marks {

/// Laid out, but not yet reached: unseen, yet still found by the hit tests, which want an opacity above 0.
constexpr int kPending = 1;
/// A list's variant, shown before it is chosen.
constexpr int kPreview = 155;
/// Shown, but not to be tapped: on its way in or out, or not yet done.
constexpr int kBusy = 254;
/// Shown, and reached or done.
constexpr int kDone = 255;

[[nodiscard]] inline bool isPending(const engine::Node& node) {
    return node.opacity() <= kPending;
}
[[nodiscard]] inline bool isBusy(const engine::Node& node) {
    return node.opacity() == kBusy;
}
[[nodiscard]] inline bool isDone(const engine::Node& node) {
    return node.opacity() == kDone;
}

}  // namespace boutique::marks
