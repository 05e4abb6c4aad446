#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/media/Track.h"

namespace engine {

/// An MP4 file in memory, read once from its start to its end. Times are seconds from the start.
class Movie {
public:
    /// Null, with a report, when FFmpeg is missing or finds no picture in the file.
    [[nodiscard]] static std::unique_ptr<Movie> open(std::string file);
    ~Movie();

    /// The latest picture that has become due since the call before; empty when none has.
    [[nodiscard]] Image takePicture(double time);
    /// The samples that have become due since the call before, as `Audio::queueSamples` takes them.
    [[nodiscard]] std::vector<std::int16_t> takeSamples(double time);
    [[nodiscard]] bool isOverAt(double time) const;

private:
    explicit Movie(std::string file) : file_(std::move(file)) {}

    [[nodiscard]] Image toImage(const AVFrame& frame);
    void appendSamples(const AVFrame& frame, std::vector<std::int16_t>& samples);

    std::string file_;
    // Each reads the file by itself, so it does not matter how far apart the file keeps them.
    Track pictures_{file_, AVMEDIA_TYPE_VIDEO};
    Track sound_{file_, AVMEDIA_TYPE_AUDIO};
    SwsContext* scaler_ = nullptr;
    Owned<SwrContext, &Ffmpeg::swr_free> resampler_{ffmpeg().swr_alloc()};
};

}  // namespace engine
