#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace reef {

/// FFmpeg's functions. Its libraries pull in over a hundred others, so they are not linked but loaded for the first
/// clip, which keeps them out of every launch.
class Ffmpeg {
    void* Find(const char* name) const;
    static void* Open(const char* library);

    void* format = Open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    void* scaler = Open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));

public:
    /// Throws when the libraries are not installed.
    static const Ffmpeg& Get();

#define REEF_IMPORT(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    REEF_IMPORT(av_find_best_stream);
    REEF_IMPORT(av_frame_alloc);
    REEF_IMPORT(av_frame_free);
    REEF_IMPORT(av_freep);
    REEF_IMPORT(av_log_set_level);
    REEF_IMPORT(av_malloc);
    REEF_IMPORT(av_packet_alloc);
    REEF_IMPORT(av_packet_free);
    REEF_IMPORT(av_packet_unref);
    REEF_IMPORT(av_read_frame);
    REEF_IMPORT(av_seek_frame);
    REEF_IMPORT(av_strdup);
    REEF_IMPORT(avcodec_alloc_context3);
    REEF_IMPORT(avcodec_flush_buffers);
    REEF_IMPORT(avcodec_free_context);
    REEF_IMPORT(avcodec_open2);
    REEF_IMPORT(avcodec_parameters_to_context);
    REEF_IMPORT(avcodec_receive_frame);
    REEF_IMPORT(avcodec_send_packet);
    REEF_IMPORT(avformat_alloc_context);
    REEF_IMPORT(avformat_close_input);
    REEF_IMPORT(avformat_find_stream_info);
    REEF_IMPORT(avformat_open_input);
    REEF_IMPORT(avio_alloc_context);
    REEF_IMPORT(avio_context_free);
    REEF_IMPORT(sws_freeContext);
    REEF_IMPORT(sws_getCachedContext);
    REEF_IMPORT(sws_scale);
#undef REEF_IMPORT
};

}  // namespace reef
