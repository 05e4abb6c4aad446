#pragma once

#include <vector>

#include "support/Files.h"

namespace bake {

/// A sound file as SDL_mixer decodes it for the game. Full scale is 1.
class Recording {
public:
    explicit Recording(const fs::path& file);

    [[nodiscard]] long frames() const { return long(samples_.size() / 2); }
    [[nodiscard]] double seconds() const;

    /// Frames before the start and after the end are those of the sound played as a loop.
    [[nodiscard]] double at(long frame, int channel) const;
    /// The largest sample of the frames from `first` up to `end`.
    [[nodiscard]] double peak(long first, long end) const;
    [[nodiscard]] double peak() const { return peak(0, frames()); }
    /// Of its loudest 400 ms, in LUFS.
    [[nodiscard]] double loudness() const;

private:
    std::vector<short> samples_;
};

}  // namespace bake
