/*
 * Feeds a file held in memory to FFmpeg and returns the decoded frames of one track. Open builds
 * the container reader and then the codec; after that Next pulls frames and sends packets whenever
 * the codec runs short. FFmpeg reads the bytes through ReadBytes and SeekBytes, which share
 * `offset`. The object passes its own address to those callbacks, so it must stay at one place in
 * memory.
 */
#include "engine/video/track_decoder.h"

#include <algorithm>
#include <limits>

#include "engine/base/error.h"

namespace reef {
namespace {

constexpr int kInputBufferBytes = 32768;
/// Self-contained formats only: a downloaded playlist must not make us open other files or addresses.
constexpr const char* kContainers = "mov,matroska,ogg,avi,yuv4mpegpipe";

}  // namespace

std::unique_ptr<TrackDecoder> TrackDecoder::Open(std::shared_ptr<const std::string> file, AVMediaType kind) {
    // The decoder is owned before anything is opened, so a failure on the way still runs the
    // destructor on what exists.
    std::unique_ptr<TrackDecoder> decoder(new TrackDecoder(std::move(file)));
    decoder->OpenContainer();
    return decoder->OpenTrack(kind) ? std::move(decoder) : nullptr;
}

TrackDecoder::~TrackDecoder() {
    av.av_frame_free(&frame);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    // The container reads through `input` and must close before it. The buffer is freed through
    // `input` because FFmpeg may have replaced the one first allocated, and freeing the context
    // does not free it.
    av.avformat_close_input(&container);
    if (input) av.av_freep(&input->buffer);
    av.avio_context_free(&input);
}

void TrackDecoder::OpenContainer() {
    input = av.avio_alloc_context(static_cast<uint8_t*>(av.av_malloc(kInputBufferBytes)), kInputBufferBytes, false,
                                  this, ReadBytes, nullptr, SeekBytes);
    container = av.avformat_alloc_context();
    container->pb = input;
    // The container frees this string itself, so it needs a copy from FFmpeg's allocator.
    container->format_whitelist = av.av_strdup(kContainers);
    // On failure avformat_open_input frees the container and nulls the pointer, which keeps the
    // destructor from freeing it twice.
    if (av.avformat_open_input(&container, nullptr, nullptr, nullptr) < 0 ||
        av.avformat_find_stream_info(container, nullptr) < 0) {
        Fail("not a video file of a known kind");
    }
}

bool TrackDecoder::OpenTrack(AVMediaType kind) {
    const AVCodec* method = nullptr;
    const int index = av.av_find_best_stream(container, kind, -1, -1, &method, 0);
    if (index < 0) return false;
    stream = container->streams[index];
    codec = av.avcodec_alloc_context3(method);
    return av.avcodec_parameters_to_context(codec, stream->codecpar) >= 0 &&
           av.avcodec_open2(codec, method, nullptr) >= 0;
}

const AVFrame* TrackDecoder::Next() {
    // A codec may want several packets before it yields a frame, or yield several from one. Once
    // drained and empty, each further call returns null until a Seek.
    while (av.avcodec_receive_frame(codec, frame) != 0) {
        if (drained) return nullptr;
        SendPacket();
    }
    return frame;
}

// A damaged packet is passed over, which costs a picture and not the clip.
void TrackDecoder::SendPacket() {
    drained = av.av_read_frame(container, packet) < 0;
    // At the end of the file a null packet tells the codec to release the frames it still holds
    // back. Packets of other tracks are ignored.
    if (drained || packet->stream_index == stream->index) av.avcodec_send_packet(codec, drained ? nullptr : packet);
    av.av_packet_unref(packet);
}

double TrackDecoder::TimeOf(const AVFrame& decoded) const {
    if (decoded.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    // With a time base of 1/90000 and a start of 90000, timestamp 270000 is 2 seconds.
    return (static_cast<double>(decoded.best_effort_timestamp) - StartTicks()) * av_q2d(stream->time_base);
}

void TrackDecoder::Seek(double seconds) {
    const auto ticks = static_cast<int64_t>(seconds / av_q2d(stream->time_base));
    // A failed seek changes nothing here: decoding goes on from where it was.
    if (av.av_seek_frame(container, stream->index, StartTicks() + ticks, AVSEEK_FLAG_BACKWARD) < 0) return;
    // Flushing discards frames from before the jump and lets a drained codec take packets again.
    av.avcodec_flush_buffers(codec);
    drained = false;
}

double TrackDecoder::Duration() const {
    if (container->duration == AV_NOPTS_VALUE) return std::numeric_limits<double>::infinity();
    return static_cast<double>(container->duration) / AV_TIME_BASE;
}

int TrackDecoder::ReadBytes(void* opaque, uint8_t* to, int size) {
    auto& self = *static_cast<TrackDecoder*>(opaque);
    // `offset` never passes the file's size, beyond which copy would throw through FFmpeg's C
    // code.
    const size_t copied = self.file->copy(reinterpret_cast<char*>(to), size, self.offset);
    self.offset += copied;
    return copied > 0 ? static_cast<int>(copied) : AVERROR_EOF;
}

int64_t TrackDecoder::SeekBytes(void* opaque, int64_t offset, int origin) {
    auto& self = *static_cast<TrackDecoder*>(opaque);
    const int64_t size = std::ssize(*self.file);
    // This only asks for the size, so the position must not move.
    if (origin == AVSEEK_SIZE) return size;
    // Given the size, FFmpeg asks for absolute places only.
    if (origin != SEEK_SET || offset < 0 || offset > size) return -1;
    self.offset = offset;
    return offset;
}

}  // namespace reef
