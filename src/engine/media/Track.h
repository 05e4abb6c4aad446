#pragma once

#include <string_view>

#include "engine/media/Ffmpeg.h"

namespace engine {

/// Decodes the pictures or the sound of an MP4 file in memory, frame by frame.
class Track {
public:
    /// Stands on the first frame. The file must outlive the track.
    Track(std::string_view file, AVMediaType type);
    ~Track();

    /// Null after the last one, from where the file is damaged, and when it has no such track.
    [[nodiscard]] const AVFrame* frame() const { return hasFrame_ ? frame_.operator->() : nullptr; }
    /// When the frame is due; after the last one, when that ends.
    [[nodiscard]] double seconds() const { return hasFrame_ ? start_ : end_; }
    void advance();

private:
    [[nodiscard]] bool openFile();
    [[nodiscard]] bool openDecoder(AVMediaType type);
    [[nodiscard]] bool feedDecoder();
    static int read(void* self, std::uint8_t* bytes, int count);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);

    std::string_view file_;
    size_t position_ = 0;
    Owned<AVIOContext, &Ffmpeg::avio_context_free> input_;
    Owned<AVFormatContext, &Ffmpeg::avformat_close_input> container_;
    Owned<AVCodecContext, &Ffmpeg::avcodec_free_context> decoder_;
    Owned<AVPacket, &Ffmpeg::av_packet_free> packet_{ffmpeg().av_packet_alloc()};
    OwnedFrame frame_{ffmpeg().av_frame_alloc()};
    const AVStream* stream_ = nullptr;
    bool hasFrame_ = false;
    double start_ = 0;
    double end_ = 0;
};

}  // namespace engine
