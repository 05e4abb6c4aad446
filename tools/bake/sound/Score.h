#pragma once

#include <string>
#include <vector>

namespace bake {

struct Note {
    /// In beats.
    double start = 0;
    double length = 0;
    /// As in MIDI: middle C, written C4, is 60.
    int key = 0;
    int velocity = 0;

    bool operator==(const Note&) const = default;
};

/// Reads notes such as "mp C5 E5:0.5 -:0.5 C4+G4 |", as docs/sound.md describes them.
/// Throws at anything else, and at a bar that does not hold `beatsPerBar`.
[[nodiscard]] std::vector<Note> readScore(const std::string& text, double beatsPerBar);

}  // namespace bake
