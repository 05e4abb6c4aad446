#include "sound/Mp3.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <span>

#include "support/Problems.h"

namespace bake {
namespace {

constexpr int kKilobitsPerSecond = 160;
/// The room that LAME asks for beyond 1.25 bytes a frame, once to encode and once to flush.
constexpr size_t kSpareBytes = 2 * 7200;
/// The frames of its other end that a loop is given on each side. If the encoder saw silence there,
/// it would smear the jump into the loop, to be heard as a tick.
constexpr size_t kLoopMargin = 1152;

/// Places in the header of a stereo file: the frames to drop at the start and end, 12 bits each, and the
/// checksum of all that comes before it.
constexpr size_t kTrimOffset = 177;
constexpr size_t kChecksumOffset = 190;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) throw Error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

uint16_t crc16(std::span<const uint8_t> bytes) {
    uint16_t crc = 0;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
        }
    }
    return crc;
}

void setTrim(std::span<uint8_t> header, size_t atStart, size_t atEnd) {
    const auto putBigEndian = [&](size_t offset, size_t size, size_t value) {
        for (; size-- > 0; value >>= 8) {
            header[offset + size] = uint8_t(value);
        }
    };
    putBigEndian(kTrimOffset, 3, atStart << 12 | atEnd);
    putBigEndian(kChecksumOffset, 2, crc16(header.first(kChecksumOffset)));
}

}  // namespace

std::string encodeMp3(const Audio& audio) {
    const size_t margin = audio.loops() ? std::min(kLoopMargin, audio.frames()) : 0;
    const std::span<const float> whole = audio.samples();
    std::vector<uint8_t> bytes((audio.frames() + 2 * margin) * 5 / 4 + kSpareBytes);

    // Every new encoder rewrites tables that all of them share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), 5);
    checked(lame_init_params(lame.get()));

    int size = 0;
    for (const auto piece : {whole.last(2 * margin), whole, whole.first(2 * margin)}) {
        size += checked(lame_encode_buffer_interleaved_ieee_float(
            lame.get(), piece.data(), int(piece.size() / 2), &bytes[size], int(bytes.size()) - size));
    }
    size += checked(lame_encode_flush(lame.get(), &bytes[size], int(bytes.size()) - size));
    // The first MP3 frame was left empty for the header.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    setTrim(bytes, lame_get_encoder_delay(lame.get()) + margin,
            lame_get_encoder_padding(lame.get()) + margin);
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace bake
