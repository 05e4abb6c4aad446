#pragma once

#include "common/Design.h"

// A speech bubble can be tapped only at opacity 255. On its way in or out it has 254, which looks the same.
namespace boutique::bubble {

/// Shows the bubble, and after `wait` seconds lets it grow.
void popIn(Node& bubble, float wait = 0);
void popOut(Node& bubble);
/// Puts a text of the current language into the bubble's first child.
void say(Node& bubble, const std::string& key);
/// Those of the bubbles that stand still.
[[nodiscard]] NodeList tappable(NodeList bubbles);
void playTapSound();

}  // namespace boutique::bubble
