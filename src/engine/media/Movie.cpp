#include "engine/media/Movie.h"

#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/core/Report.h"

namespace engine {
namespace {

/// A file may claim that all its frames are due at once; that must not stall the game.
constexpr int kMostFramesAtOnce = 32;

/// Hands `take` the frames that are due, and moves the track past them.
template <class Take>
void takeDue(Track& track, double time, Take take) {
    for (int count = 0; count < kMostFramesAtOnce && track.frame() && track.seconds() <= time; ++count) {
        take(*track.frame());
        track.advance();
    }
}

}  // namespace

std::unique_ptr<Movie> Movie::open(std::string file) {
    if (!ffmpeg().isComplete()) {
        report("no video: FFmpeg's libraries cannot be loaded");
        return nullptr;
    }
    std::unique_ptr<Movie> movie(new Movie(std::move(file)));
    if (movie->pictures_.frame()) return movie;
    report("damaged video");
    return nullptr;
}

Movie::~Movie() {
    ffmpeg().sws_freeContext(scaler_);
}

Image Movie::takePicture(double time) {
    Image latest;
    takeDue(pictures_, time, [&](const AVFrame& frame) { latest = toImage(frame); });
    return latest;
}

std::vector<std::int16_t> Movie::takeSamples(double time) {
    std::vector<std::int16_t> samples;
    takeDue(sound_, time, [&](const AVFrame& frame) { appendSamples(frame, samples); });
    return samples;
}

bool Movie::isOverAt(double time) const {
    return !pictures_.frame() && !sound_.frame() && time >= std::max(pictures_.seconds(), sound_.seconds());
}

Image Movie::toImage(const AVFrame& frame) {
    const Ffmpeg& av = ffmpeg();
    scaler_ = av.sws_getCachedContext(scaler_, frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The scaler writes past the ends of rows, so it gets a padded picture of its own.
    const OwnedFrame rgba(av.av_frame_alloc());
    if (!scaler_ || av.sws_scale_frame(scaler_, rgba, &frame) < 0) return {};
    Image image(frame.width, frame.height);
    for (int row = 0; row < image.height(); ++row) {
        std::memcpy(&image.at(0, row), rgba->data[0] + row * rgba->linesize[0], image.pitch());
    }
    return image;
}

void Movie::appendSamples(const AVFrame& frame, std::vector<std::int16_t>& samples) {
    const OwnedFrame stereo(ffmpeg().av_frame_alloc());
    stereo->ch_layout = {AV_CHANNEL_ORDER_NATIVE, 2, {AV_CH_LAYOUT_STEREO}};
    stereo->sample_rate = kSampleRate;
    stereo->format = AV_SAMPLE_FMT_S16;
    if (ffmpeg().swr_convert_frame(resampler_, stereo, &frame) < 0) return;
    const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    samples.insert(samples.end(), first, first + 2 * stereo->nb_samples);
}

}  // namespace engine
