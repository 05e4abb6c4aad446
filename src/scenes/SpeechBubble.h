#pragma once

#include "common/Design.h"

// A speech bubble can be tapped only at opacity 255. On its way in or out it has 254, which looks the same.
namespace boutique::bubble {

/// Shows the bubble, and after `wait` seconds lets it grow.
void popIn(engine::Node& bubble, float wait = 0);
void popOut(engine::Node& bubble);
/// Puts a text of the current language into the bubble's first child.
void say(engine::Node& bubble, const std::string& key);
/// Those of the bubbles that stand still.
[[nodiscard]] engine::NodeList tappable(engine::NodeList bubbles);
void playTapSound();

}  // namespace boutique::bubble
