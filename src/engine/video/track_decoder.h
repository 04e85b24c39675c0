#pragma once

#include <memory>
#include <string>

#include "engine/video/ffmpeg.h"

namespace reef {

/// Decodes the pictures or the sound of a media file that is held in memory.
class TrackDecoder {
public:
    /// Null when the file has no such track. Throws when it is no media file.
    static std::unique_ptr<TrackDecoder> Open(std::shared_ptr<const std::string> file, AVMediaType kind);

    TrackDecoder(const TrackDecoder&) = delete;
    ~TrackDecoder();

    /// The next frame, good until the next call; null at the end.
    const AVFrame* Next();
    double TimeOf(const AVFrame& decoded) const;

    /// Goes to the last key frame at or before that time.
    void Seek(double seconds);

    /// Infinite when the file does not tell.
    double Duration() const;
    const AVCodecParameters& Format() const { return *stream->codecpar; }

private:
    explicit TrackDecoder(std::shared_ptr<const std::string> file) : file(std::move(file)) {}

    void OpenContainer();
    bool OpenTrack(AVMediaType kind);
    void SendPacket();
    int64_t StartTicks() const { return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time; }

    static int ReadBytes(void* opaque, uint8_t* to, int size);
    static int64_t SeekBytes(void* opaque, int64_t offset, int origin);

    const Ffmpeg& av = Ffmpeg::Get();
    std::shared_ptr<const std::string> file;
    size_t offset = 0;
    AVIOContext* input = nullptr;
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* frame = av.av_frame_alloc();
    bool drained = false;
};

}  // namespace reef
