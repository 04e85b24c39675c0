/*
 * Loads FFmpeg's libraries on the first Get and looks up each imported function by name, keeping
 * one table for the whole process.
 */
#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include "engine/base/error.h"

namespace reef {

void* Ffmpeg::Open(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) Fail("video needs {}, which cannot be loaded", library);
    return handle;
}

void* Ffmpeg::Find(const char* name) const {
    // dlsym also searches a library's own dependencies, so these two handles reach libavcodec and
    // libavutil as well.
    for (void* library : {format, scaler}) {
        if (void* function = dlsym(library, name)) return function;
    }
    Fail("FFmpeg has no function {}", name);
}

const Ffmpeg& Ffmpeg::Get() {
    static const Ffmpeg loaded = [] {
        Ffmpeg functions;
        functions.av_log_set_level(AV_LOG_QUIET);
        return functions;
    }();
    return loaded;
}

}  // namespace reef
