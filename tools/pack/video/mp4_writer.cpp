/*
 * Encodes a film's pictures and sound into an MP4 held in memory. `EncodeMp4` opens the encoders,
 * gives each a stream and writes the header, then pulls the pictures one at a time, converts them
 * to YUV and sends them to the encoder. `Drain` moves finished packets from either encoder to the
 * container, and the sound follows once the pictures are done. The muxer's bytes go through an
 * AVIOContext into `Output`. An FFmpeg call that reports an error ends in an exception through
 * `Check`, and the smart pointers release what was allocated.
 */
#include "tools/pack/video/mp4_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "engine/base/error.h"

namespace reef {
namespace {

constexpr int kBufferBytes = 1 << 16;
/// x264's constant quality, 0 (lossless) to 51: 27 keeps the art's edges and the sea's gradients clean at a few
/// hundred KiB a film.
constexpr const char* kQuality = "27";
constexpr int kSecondsBetweenKeyPictures = 2;
constexpr int64_t kSoundBitsPerSecond = 96000;

/// The file grows in memory; the muxer comes back to the start to write the sizes.
struct Output {
    std::string bytes;
    int64_t at = 0;

    static int Write(void* opaque, uint8_t* data, int size) {
        auto& out = *static_cast<Output*>(opaque);
        // Grows only for the part that passes the end. With 100 bytes held and `at` at 40, writing
        // 8 replaces bytes 40 to 47 and the size stays 100.
        if (out.at + size > static_cast<int64_t>(out.bytes.size()))
            out.bytes.resize(static_cast<size_t>(out.at + size));
        std::memcpy(out.bytes.data() + out.at, data, static_cast<size_t>(size));
        out.at += size;
        return size;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& out = *static_cast<Output*>(opaque);
        const auto size = static_cast<int64_t>(out.bytes.size());
        // AVSEEK_FORCE is a hint that may be or'ed into `whence`, so it is masked off before the
        // comparison. AVSEEK_SIZE asks for the size and must leave the position alone.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return size;
            case SEEK_SET: out.at = offset; break;
            case SEEK_CUR: out.at += offset; break;
            case SEEK_END: out.at = size + offset; break;
            default: return -1;
        }
        return out.at;
    }
};

// FFmpeg reports errors as negative numbers; zero and positive results pass, as some calls return
// a positive number on success.
void Check(int result, const char* what) {
    if (result < 0) {
        char message[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, message, sizeof message);
        Fail("the film cannot be encoded: {} failed ({})", what, message);
    }
}

// avio_context_free leaves the buffer alone, so it is freed first, while the context can still be
// asked for it.
struct IoFreer {
    void operator()(AVIOContext* io) const {
        // The context may have swapped its buffer for another, which is then its to free.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Fits FFmpeg's free functions, which take the address of a pointer and null it, to unique_ptr,
// which hands over the pointer itself. Only the local copy is nulled.
template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* p) const {
        Free(&p);
    }
};

/// Limited-range BT.601, which is what the player assumes of a film that does not say.
void ToYuv(const Raster& picture, AVFrame& frame) {
    const auto channel = [](uint32_t pixel, int shift) { return static_cast<float>(pixel >> shift & 255); };
    const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = picture.At(x, y);
            const float r = channel(p, 0), g = channel(p, 8), b = channel(p, 16);
            // Luma runs from 16 to 235: black gives 16, and white gives 16 + 219.859 * 255 / 256 =
            // 235. Rows are linesize apart, which may be more than the width because FFmpeg pads
            // them.
            frame.data[0][y * frame.linesize[0] + x] = byte(16 + (65.738f * r + 129.057f * g + 25.064f * b) / 256);
        }
    }
    // Colour is kept at half size both ways, one value for the mean of each 2x2 block. The sides
    // must be even, which `EncodeMp4` checks. The weights of each sum cancel for greys, which land
    // on 128; pure red gives 90 and 240.
    for (int y = 0; y < picture.height / 2; ++y) {
        for (int x = 0; x < picture.width / 2; ++x) {
            float r = 0, g = 0, b = 0;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const uint32_t p = picture.At(2 * x + dx, 2 * y + dy);
                r += channel(p, 0) / 4, g += channel(p, 8) / 4, b += channel(p, 16) / 4;
            }
            frame.data[1][y * frame.linesize[1] + x] = byte(128 + (-37.945f * r - 74.494f * g + 112.439f * b) / 256);
            frame.data[2][y * frame.linesize[2] + x] = byte(128 + (112.439f * r - 94.154f * g - 18.285f * b) / 256);
        }
    }
}

using Encoder = std::unique_ptr<AVCodecContext, Freer<avcodec_free_context>>;

/// Hands the container whatever the encoder has ready.
void Drain(AVFormatContext& container, AVCodecContext& encoder, AVStream& stream, AVPacket& packet) {
    while (true) {
        const int result = avcodec_receive_packet(&encoder, &packet);
        // EAGAIN means that the encoder wants more input first, and EOF that it has been flushed
        // and is empty. Neither is an error here.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "encoding");
        // Without a length the container gives the last picture none, and players never show it. A picture lasts one
        // tick of the film's time.
        if (packet.duration == 0) packet.duration = 1;
        // The muxer may have replaced the stream's time base when the header was written. At 25
        // pictures a second and a stream base of 1/12800, tick 3 becomes 1536.
        av_packet_rescale_ts(&packet, encoder.time_base, stream.time_base);
        packet.stream_index = stream.index;
        // Takes over the packet's data and leaves the packet blank, so the same one serves the
        // next round.
        Check(av_interleaved_write_frame(&container, &packet), "writing");
    }
}

// The encoder must be open already, because opening fills in the parameters and headers that are
// copied here. The container owns the stream.
AVStream& AddStream(AVFormatContext& container, AVCodecContext& encoder) {
    AVStream* stream = avformat_new_stream(&container, nullptr);
    if (!stream) Fail("the film cannot be encoded: no stream");
    Check(avcodec_parameters_from_context(stream->codecpar, &encoder), "describing a stream");
    stream->time_base = encoder.time_base;
    return *stream;
}

Encoder OpenSoundEncoder(const AVFormatContext& container, int sampleRate) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) Fail("this FFmpeg has no AAC encoder");
    Encoder encoder(avcodec_alloc_context3(codec));
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = sampleRate;
    av_channel_layout_default(&encoder->ch_layout, 2);
    encoder->bit_rate = kSoundBitsPerSecond;
    // One tick is one sample, so `EncodeSound` can use a sample's index as its timestamp.
    encoder->time_base = {1, sampleRate};
    encoder->thread_count = 1;
    encoder->flags |= AV_CODEC_FLAG_BITEXACT;
    // MP4 keeps the codec's headers once for the whole stream, not in the packets. The encoder
    // must know this before it is opened.
    if (container.oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder.get(), codec, nullptr), "opening the sound encoder");
    return encoder;
}

/// A mono sound plays on both sides.
void EncodeSound(AVFormatContext& container, AVCodecContext& encoder, AVStream& stream, AVPacket& packet,
                 const std::vector<std::vector<float>>& sound) {
    const std::unique_ptr<AVFrame, Freer<av_frame_free>> frame(av_frame_alloc());
    frame->format = encoder.sample_fmt;
    frame->sample_rate = encoder.sample_rate;
    // The encoder sets its frame size when it is opened, and takes stretches of this length.
    frame->nb_samples = encoder.frame_size;
    Check(av_channel_layout_copy(&frame->ch_layout, &encoder.ch_layout), "laying out the sound");
    Check(av_frame_get_buffer(frame.get(), 0), "making a stretch of sound");
    const size_t length = sound.at(0).size();
    // The last stretch is filled up with silence. With 2500 samples and a frame size of 1024,
    // stretches start at 0, 1024 and 2048, and the last holds 452 samples and 572 zeros. The
    // length is the first channel's, so a second one must be as long.
    for (size_t at = 0; at < length; at += static_cast<size_t>(encoder.frame_size)) {
        Check(av_frame_make_writable(frame.get()), "reusing a stretch of sound");
        for (int channel = 0; channel < 2; ++channel) {
            // For a mono sound the index stays at 0, so both planes are filled from the one
            // channel.
            const std::vector<float>& from = sound[std::min<size_t>(static_cast<size_t>(channel), sound.size() - 1)];
            auto* to = reinterpret_cast<float*>(frame->data[channel]);
            for (int i = 0; i < encoder.frame_size; ++i) {
                const size_t index = at + static_cast<size_t>(i);
                to[i] = index < length ? std::clamp(from[index], -1.f, 1.f) : 0;
            }
        }
        frame->pts = static_cast<int64_t>(at);
        Check(avcodec_send_frame(&encoder, frame.get()), "encoding the sound");
        Drain(container, encoder, stream, packet);
    }
    // A null frame starts the flush: the encoder gives up the packets it was holding back, and
    // takes no more input.
    Check(avcodec_send_frame(&encoder, nullptr), "finishing the sound");
    Drain(container, encoder, stream, packet);
}

}  // namespace

std::string EncodeMp4(const FilmFrames& frames) {
    if (frames.width % 2 || frames.height % 2 || frames.width <= 0 || frames.height <= 0)
        Fail("a film's sides are even, not {}x{}", frames.width, frames.height);
    // Asked for by name because the crf, preset and tune options set below belong to x264.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) Fail("this FFmpeg has no H.264 encoder");

    // Declared before `io`, which holds its address, so that it is destroyed after it.
    Output output;
    AVFormatContext* rawContainer = nullptr;
    Check(avformat_alloc_output_context2(&rawContainer, nullptr, "mp4", nullptr), "choosing the container");
    const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> container(rawContainer,
                                                                                       &avformat_free_context);
    container->flags |= AVFMT_FLAG_BITEXACT;
    const std::unique_ptr<AVIOContext, IoFreer> io(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferBytes)),
                                                                      kBufferBytes, 1, &output, nullptr, &Output::Write,
                                                                      &Output::Seek));
    container->pb = io.get();

    const Encoder encoder(avcodec_alloc_context3(codec));
    encoder->width = frames.width;
    encoder->height = frames.height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, frames.fps};
    encoder->framerate = {frames.fps, 1};
    // At 25 pictures a second, at most 50 pictures from one key picture to the next.
    encoder->gop_size = frames.fps * kSecondsBetweenKeyPictures;
    // One thread, so that the pictures are cut into the same slices and guesses on every machine.
    encoder->thread_count = 1;
    encoder->flags |= AV_CODEC_FLAG_BITEXACT;
    Check(av_opt_set(encoder->priv_data, "crf", kQuality, 0), "choosing the quality");
    Check(av_opt_set(encoder->priv_data, "preset", "slow", 0), "choosing the effort");
    Check(av_opt_set(encoder->priv_data, "tune", "animation", 0), "choosing the tuning");
    if (container->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder.get(), codec, nullptr), "opening the encoder");

    AVStream& stream = AddStream(*container, *encoder);
    if (frames.sound.size() > 2 || (!frames.sound.empty() && frames.sound[0].empty()))
        Fail("a film's sound is one or two channels");
    Encoder soundEncoder = frames.sound.empty() ? nullptr : OpenSoundEncoder(*container, frames.sampleRate);
    AVStream* soundStream = soundEncoder ? &AddStream(*container, *soundEncoder) : nullptr;
    // Both streams have to be in place by now, since the header fixes the set of streams.
    Check(avformat_write_header(container.get(), nullptr), "writing the header");

    const std::unique_ptr<AVPacket, Freer<av_packet_free>> packet(av_packet_alloc());

    const std::unique_ptr<AVFrame, Freer<av_frame_free>> frame(av_frame_alloc());
    frame->format = encoder->pix_fmt;
    frame->width = frames.width;
    frame->height = frames.height;
    Check(av_frame_get_buffer(frame.get(), 0), "making a picture");
    for (int n = 0; n < frames.count; ++n) {
        const Raster picture = frames.picture(n);
        if (picture.width != frames.width || picture.height != frames.height)
            Fail("picture {} of the film is {}x{}, not {}x{}", n, picture.width, picture.height, frames.width,
                 frames.height);
        // The encoder may still hold the last picture's buffer. This gives the frame a fresh one
        // in that case, so that picture is not overwritten.
        Check(av_frame_make_writable(frame.get()), "reusing a picture");
        ToYuv(picture, *frame);
        frame->pts = n;
        Check(avcodec_send_frame(encoder.get(), frame.get()), "encoding");
        Drain(*container, *encoder, stream, *packet);
    }
    // x264 looks ahead and reorders pictures, so some are still inside; without this flush the
    // film would lose its end.
    Check(avcodec_send_frame(encoder.get(), nullptr), "finishing the encoding");
    Drain(*container, *encoder, stream, *packet);
    if (soundEncoder) EncodeSound(*container, *soundEncoder, *soundStream, *packet, frames.sound);
    Check(av_write_trailer(container.get()), "writing the trailer");
    // The trailer's last bytes may still sit in the I/O buffer, so they are pushed to `output`
    // before its bytes are returned.
    avio_flush(io.get());
    // `io` is destroyed before `container`, which must not keep a pointer to it.
    container->pb = nullptr;
    return output.bytes;
}

}  // namespace reef
