/*
 * Loads FFmpeg's shared libraries at run time and wraps their functions and objects. `Ffmpeg`
 * holds the libraries with the functions taken from them, `ffmpeg()` gives the shared instance,
 * and `Owned` frees an object through it. `Owned` calls its function unchecked, so `isComplete`
 * has to be true before the first object is made, as `Movie::open` sees to.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Library.h"
#include "engine/core/Singleton.h"

namespace engine {

/// The functions of FFmpeg, from the versions of its libraries that this was compiled against.
struct Ffmpeg {
    // The file name carries the major version of the headers, so 58 there gives "libavutil.so.58".
    // The engine reads fields of FFmpeg's structs directly, and another major version may lay them
    // out differently.
    Library util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
    ENGINE_IMPORT(util, av_log_set_level);
    ENGINE_IMPORT(util, av_malloc);
    ENGINE_IMPORT(util, av_free);
    ENGINE_IMPORT(util, av_frame_alloc);
    ENGINE_IMPORT(util, av_frame_free);

    Library codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
    ENGINE_IMPORT(codec, av_packet_alloc);
    ENGINE_IMPORT(codec, av_packet_unref);
    ENGINE_IMPORT(codec, av_packet_free);
    ENGINE_IMPORT(codec, avcodec_find_decoder);
    ENGINE_IMPORT(codec, avcodec_alloc_context3);
    ENGINE_IMPORT(codec, avcodec_parameters_to_context);
    ENGINE_IMPORT(codec, avcodec_open2);
    ENGINE_IMPORT(codec, avcodec_send_packet);
    ENGINE_IMPORT(codec, avcodec_receive_frame);
    ENGINE_IMPORT(codec, avcodec_free_context);

    Library format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
    ENGINE_IMPORT(format, avio_alloc_context);
    ENGINE_IMPORT(format, avio_context_free);
    ENGINE_IMPORT(format, av_find_input_format);
    ENGINE_IMPORT(format, avformat_alloc_context);
    ENGINE_IMPORT(format, avformat_open_input);
    ENGINE_IMPORT(format, avformat_close_input);
    ENGINE_IMPORT(format, av_read_frame);

    Library resample{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
    ENGINE_IMPORT(resample, swr_alloc);
    ENGINE_IMPORT(resample, swr_convert_frame);
    ENGINE_IMPORT(resample, swr_free);

    Library scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
    ENGINE_IMPORT(scale, sws_getCachedContext);
    ENGINE_IMPORT(scale, sws_scale_frame);
    // Takes the object itself, not the address of its pointer, so `Owned` cannot call it and
    // `Movie` frees its scaler by hand.
    ENGINE_IMPORT(scale, sws_freeContext);

    [[nodiscard]] bool isComplete() const {
        return util.isComplete() && codec.isComplete() && format.isComplete() && resample.isComplete() &&
               scale.isComplete();
    }
};

/// Loads the libraries at first use: they bring over a hundred others with them.
[[nodiscard]] inline const Ffmpeg& ffmpeg() {
    return singleton<Ffmpeg>();
}

/// Owns an object of FFmpeg's, given the function that frees it.
template <class T, auto release>
class Owned {
public:
    explicit Owned(T* object = nullptr) : object_(object) {}
    // A copy would free the same object twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    // FFmpeg's functions of this kind take the address of the pointer, and accept a null object.
    ~Owned() { (ffmpeg().*release)(&object_); }

    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    /// For setting it, and for functions that do.
    [[nodiscard]] T*& pointer() { return object_; }

private:
    T* object_;
};

using OwnedFrame = Owned<AVFrame, &Ffmpeg::av_frame_free>;

}  // namespace engine
