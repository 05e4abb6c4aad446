#pragma once

#include "sound/Audio.h"
#include "sound/Dice.h"
#include "support/Json.h"

namespace bake {

struct Metre {
    double beatsPerMinute = 0;
    double beatsPerBar = 0;
};

/// Fills the silent `audio` with a part that has an "instrument" and "notes", played by FluidSynth.
void playInstrument(const json::Value& part, Metre metre, Dice& dice, Audio& audio);

}  // namespace bake
