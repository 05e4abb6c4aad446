#pragma once

#include "sound/Audio.h"
#include "sound/Dice.h"
#include "support/Json.h"

namespace bake {

/// Fills the silent `audio` with a part that has a "wave": filtered, shaped, and sounded once or often.
void playVoice(const json::Value& part, Dice& dice, Audio& audio);

}  // namespace bake
