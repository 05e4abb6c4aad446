#pragma once

#include <string>

#include "common/Design.h"

// The blobs and drops on the customer's hair. A spot's opacity tells how far it has come.
namespace boutique::spots {

// Their groups, under the hair wash's UI node.
constexpr const char* kCream = "hufa/hufa";
constexpr const char* kWetHair = "hufa/shui";
constexpr const char* kFoam = "xifa/xifashui";
constexpr const char* kSerum = "xifa/hufasu";
constexpr const char* kSplashes = "xifa/shui";

[[nodiscard]] bool isPending(const engine::Node& spot);
/// Put on, and not yet rinsed off.
[[nodiscard]] bool isApplied(const engine::Node& spot);
/// A drop on the wet hair has a tag from its scene file until it is blown away.
[[nodiscard]] bool isWet(const engine::Node& drop);

/// Lays a hidden mark under each spot of the group, where a child can later be shown what is still to do.
void layMarks(engine::Node& group, const std::string& picture);
/// Shows the marks of the group's pending spots. Reaching a spot clears its mark.
void showMarks(const engine::Node& group);

void applyCream(engine::Node& spot);
void lather(engine::Node& spot);
void rinse(engine::Node& spot);
void startDripping(engine::Node& drop);
void blowAway(engine::Node& drop);

}  // namespace boutique::spots
