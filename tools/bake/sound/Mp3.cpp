#include "sound/Mp3.h"

#include <lame/lame.h>

#include <memory>

#include "support/Problems.h"

namespace bake {
namespace {

constexpr int kKilobitsPerSecond = 160;
/// The room that LAME asks for beyond 1.25 bytes a frame, once to encode and once to flush.
constexpr size_t kSpareBytes = 2 * 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) throw Error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

}  // namespace

std::string encodeMp3(const Audio& audio) {
    // Every new encoder rewrites tables that all of them share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), 5);
    checked(lame_init_params(lame.get()));

    std::vector<unsigned char> bytes(audio.frames() * 5 / 4 + kSpareBytes);
    int size = checked(lame_encode_buffer_interleaved_ieee_float(
        lame.get(), audio.samples().data(), int(audio.frames()), bytes.data(), int(bytes.size())));
    size += checked(lame_encode_flush(lame.get(), bytes.data() + size, int(bytes.size()) - size));
    // The first frame was left empty for the header.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace bake
