// Writes the MP4 that the video tests play: one second of H.264, 64 × 32, red and then blue, with a tone in
// AAC.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int kPicturesASecond = 10;
/// Not the mixer's rate, and mono, so that the player has to convert it.
constexpr int kSamplesASecond = 32000;
constexpr double kToneHertz = 500;

// FFmpeg reports failure by a negative number, so zero and above pass. Nothing catches the
// exception, so a failure ends the program.
void must(int result) {
    if (result < 0) throw std::runtime_error("FFmpeg failed with " + std::to_string(result));
}

/// Encodes one stream of the file. Set up `codec` and `frame`, open, write the frames, finish.
struct Encoder {
    Encoder(AVFormatContext* into, AVCodecID id)
        : file(into), codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {}
    // The stream belongs to the file, which main frees before the encoders go, so neither may be
    // touched here.
    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }

    void open() {
        // MP4 keeps the codec's set-up in its header, not in the packets. The flag must be set
        // before the codec opens, and the parameters copied afterwards, when the set-up data
        // exists.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        must(avcodec_open2(codec, nullptr, nullptr));
        must(avcodec_parameters_from_context(stream->codecpar, codec));
        must(av_frame_get_buffer(frame, 0));
    }

    /// Null writes what the encoder still holds.
    void write(const AVFrame* next) {
        // One frame may give no packet or several, so the loop takes whatever is ready. After null
        // the encoder accepts no further frames.
        must(avcodec_send_frame(codec, next));
        while (avcodec_receive_packet(codec, packet) == 0) {
            packet->stream_index = stream->index;
            packet->duration = std::max<int64_t>(packet->duration, 1);
            // The muxer may have chosen another time base for the stream when the header was
            // written.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            must(av_interleaved_write_frame(file, packet));
        }
        // The encoder may still hold the frame's buffer, so the next picture or sound must not be
        // written over it.
        must(av_frame_make_writable(frame));
    }

    AVFormatContext* file;
    AVCodecContext* codec;
    // Initialised after file, which it needs, by the order of declaration; the first encoder built
    // gets stream 0.
    AVStream* stream = avformat_new_stream(file, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
};

void openPictures(Encoder& pictures) {
    pictures.frame->width = pictures.codec->width = 64;
    pictures.frame->height = pictures.codec->height = 32;
    pictures.frame->format = pictures.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    pictures.codec->time_base = {1, kPicturesASecond};
    pictures.open();
}

void openSound(Encoder& sound) {
    av_channel_layout_default(&sound.codec->ch_layout, 1);
    sound.frame->ch_layout = sound.codec->ch_layout;
    sound.frame->format = sound.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    sound.frame->nb_samples = 1024;
    sound.codec->sample_rate = kSamplesASecond;
    sound.codec->time_base = {1, kSamplesASecond};
    sound.open();
}

void writePictures(Encoder& pictures) {
    constexpr uint8_t kRedAndBlue[2][3] = {{81, 90, 240}, {41, 240, 110}};  // Y, U, V
    AVFrame& frame = *pictures.frame;
    for (frame.pts = 0; frame.pts < kPicturesASecond; ++frame.pts) {
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? frame.height : frame.height / 2;
            // Fills the padding of each row too. Pictures 0 to 4 take the first colour and 5 to 9
            // the second: 2 × 7 / 10 is 1.
            std::fill_n(frame.data[plane], frame.linesize[plane] * rows,
                        kRedAndBlue[2 * frame.pts / kPicturesASecond][plane]);
        }
        pictures.write(&frame);
    }
    pictures.write(nullptr);
}

void writeSound(Encoder& sound) {
    AVFrame& frame = *sound.frame;
    // Only whole frames are written: 31 of them, or 31744 samples, as a 32nd would end at 32768,
    // past the second.
    for (frame.pts = 0; frame.pts + frame.nb_samples <= kSamplesASecond; frame.pts += frame.nb_samples) {
        for (int index = 0; index < frame.nb_samples; ++index) {
            // Counted from the start of the clip, so the wave runs on without a jump between
            // frames; one turn takes 64 samples.
            const double turns = kToneHertz * (frame.pts + index) / kSamplesASecond;
            reinterpret_cast<float*>(frame.data[0])[index] = 0.5 * std::sin(2 * std::numbers::pi * turns);
        }
        sound.write(&frame);
    }
    sound.write(nullptr);
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) return 2;
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    must(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
    must(avio_open(&file->pb, arguments[1], AVIO_FLAG_WRITE));
    Encoder pictures(file, AV_CODEC_ID_H264);
    Encoder sound(file, AV_CODEC_ID_AAC);
    openPictures(pictures);
    openSound(sound);
    // Needs both streams opened before it, as the trailer needs both encoders emptied.
    must(avformat_write_header(file, nullptr));
    writePictures(pictures);
    writeSound(sound);
    must(av_write_trailer(file));
    must(avio_closep(&file->pb));
    avformat_free_context(file);
}
