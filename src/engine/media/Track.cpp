/*
 * Decodes one stream of a file in memory. The constructor opens the container over `read` and
 * `seek`, picks a stream and its decoder, then calls `advance` for the first frame. `advance`
 * pulls frames from the decoder and lets `feedDecoder` supply packets while it asks for more. A
 * failure in these steps leaves `hasFrame_` false, which callers see as the end.
 */
#include "engine/media/Track.h"

#include <span>
#include <utility>

namespace engine {
namespace {

constexpr int kBufferBytes = 32 << 10;
/// Larger pictures are refused before any memory is taken for them.
constexpr int kMostPixels = 4096 * 2304;

}  // namespace

Track::Track(std::string_view file, AVMediaType type) : file_(file) {
    if (openFile() && openDecoder(type)) advance();
}

Track::~Track() {
    // The container reads through `input_`, so it is closed first. The buffer is freed by way of
    // `input_` because FFmpeg may have replaced the one from `openFile`, and freeing the context
    // does not free it.
    ffmpeg().avformat_close_input(&container_.pointer());
    ffmpeg().av_free(input_->buffer);
}

bool Track::openFile() {
    const Ffmpeg& av = ffmpeg();
    av.av_log_set_level(AV_LOG_QUIET);
    // FFmpeg keeps `this` for its calls to `read` and `seek`, so the track must stay at one
    // address.
    input_.pointer() = av.avio_alloc_context(static_cast<unsigned char*>(av.av_malloc(kBufferBytes)),
                                             kBufferBytes, 0, this, read, nullptr, seek);
    container_.pointer() = av.avformat_alloc_context();
    container_->pb = input_;
    // Never guess the format: some are playlists, which could name any file or address.
    return av.avformat_open_input(&container_.pointer(), "", av.av_find_input_format("mp4"), nullptr) == 0;
}

bool Track::openDecoder(AVMediaType type) {
    const Ffmpeg& av = ffmpeg();
    for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
        const bool isCoverPicture = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
        // The first stream that fits wins; the others are discarded, so that no packets of theirs
        // need reading.
        if (!stream_ && stream->codecpar->codec_type == type && !isCoverPicture) stream_ = stream;
        if (stream != stream_) stream->discard = AVDISCARD_ALL;
    }
    const AVCodec* codec = stream_ ? av.avcodec_find_decoder(stream_->codecpar->codec_id) : nullptr;
    if (!codec) return false;
    decoder_.pointer() = av.avcodec_alloc_context3(codec);
    decoder_->max_pixels = kMostPixels;
    decoder_->pkt_timebase = stream_->time_base;
    return av.avcodec_parameters_to_context(decoder_, stream_->codecpar) >= 0 &&
           av.avcodec_open2(decoder_, codec, nullptr) == 0;
}

void Track::advance() {
    int result = 0;
    do {
        result = ffmpeg().avcodec_receive_frame(decoder_, frame_);
    } while (result == AVERROR(EAGAIN) && feedDecoder());
    hasFrame_ = result == 0;
    if (!hasFrame_) return;

    const double tick = av_q2d(stream_->time_base);
    const bool isTimed = frame_->best_effort_timestamp != AV_NOPTS_VALUE;
    // With a tick of 1/1000, timestamp 2000 and duration 40 give 2.0 to 2.04 seconds; a next frame
    // without a timestamp starts at 2.04.
    start_ = isTimed ? frame_->best_effort_timestamp * tick : end_;
    end_ = start_ + frame_->pkt_duration * tick;
}

bool Track::feedDecoder() {
    const Ffmpeg& av = ffmpeg();
    do {
        av.av_packet_unref(packet_);
        // After the last packet the decoder is asked for the frames that it still holds.
        if (av.av_read_frame(container_, packet_) < 0) return av.avcodec_send_packet(decoder_, nullptr) == 0;
    } while (packet_->stream_index != stream_->index);
    return av.avcodec_send_packet(decoder_, packet_) == 0;
}

int Track::read(void* self, std::uint8_t* bytes, int count) {
    Track& track = *static_cast<Track*>(self);
    // `position_` never passes the file's size, for which `copy` would throw. At 90 of 100 bytes,
    // a request for 32 copies 10, and the next one reports the end.
    const size_t copied = track.file_.copy(reinterpret_cast<char*>(bytes), count, track.position_);
    track.position_ += copied;
    return copied > 0 ? static_cast<int>(copied) : AVERROR_EOF;
}

std::int64_t Track::seek(void* self, std::int64_t offset, int whence) {
    Track& track = *static_cast<Track*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(track.file_);
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(track.file_)) return AVERROR(EINVAL);
    track.position_ = offset;
    return offset;
}

}  // namespace engine
