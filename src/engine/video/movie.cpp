/*
 * Gives a video's pictures one at a time, scaled to RGBA, and its sound as stereo 16-bit samples.
 * One decoded picture is held ahead in `next`: NextPicture converts it without moving on, and
 * DropPicture replaces it with the following one. Sound runs through a decoder of its own over the
 * same shared bytes, so the two never disturb each other's reading position.
 */
#include "engine/video/movie.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/video/track_decoder.h"

namespace reef {
namespace {

constexpr int kBytesPerPixel = 4;
/// The scaler's vector code may write a little past the last row.
constexpr size_t kScalerSlack = 64;

/// One sample of the layouts that the usual sound codecs decode to; silence for any other.
int16_t SampleOf(const AVFrame& frame, int index, int channel) {
    // In a stereo frame, sample 3 of channel 1 lies at 3 * 2 + 1 = 7.
    const int interleaved = index * frame.ch_layout.nb_channels + channel;
    const auto integers = [&](int plane) { return reinterpret_cast<const int16_t*>(frame.extended_data[plane]); };
    const auto real = [&](int plane, int at) {
        const float sample = reinterpret_cast<const float*>(frame.extended_data[plane])[at];
        // Clamping comes first because converting a float outside the integer's range is
        // undefined.
        return static_cast<int16_t>(std::fmax(std::fmin(sample, 1.f), -1.f) * INT16_MAX);
    };
    switch (frame.format) {
        case AV_SAMPLE_FMT_FLTP: return real(channel, index);
        case AV_SAMPLE_FMT_FLT: return real(0, interleaved);
        case AV_SAMPLE_FMT_S16P: return integers(channel)[index];
        case AV_SAMPLE_FMT_S16: return integers(0)[interleaved];
        default: return 0;
    }
}

// Reads a sound track frame by frame. `frame` belongs to the decoder and lasts until its next
// call; null means the track has ended.
class SoundTrack final : public SampleStream {
public:
    SoundTrack(std::unique_ptr<TrackDecoder> track, double fromSeconds) : decoder(std::move(track)) {
        // The seek may land well before the wanted time, so frames that end before it are dropped.
        // At 48000 Hz, 1024 samples last about 0.021 s: for 2.0 s, a frame starting at 1.97 s is
        // passed over.
        if (fromSeconds > 0) decoder->Seek(fromSeconds);
        do {
            frame = decoder->Next();
        } while (frame && decoder->TimeOf(*frame) + static_cast<double>(frame->nb_samples) / Rate() < fromSeconds);
    }

    int Channels() const override { return 2; }
    int Rate() const override { return decoder->Format().sample_rate; }

    size_t Read(std::span<int16_t> out) override {
        size_t filled = 0;
        // Only whole left and right pairs are written, so an odd last slot stays untouched.
        while (frame && filled + 2 <= out.size()) {
            if (index < frame->nb_samples) {
                out[filled++] = SampleOf(*frame, index, 0);
                // A single channel goes to both sides; of more than two, the first two are heard.
                out[filled++] = SampleOf(*frame, index++, frame->ch_layout.nb_channels > 1 ? 1 : 0);
            } else {
                frame = decoder->Next();
                index = 0;
            }
        }
        return filled;
    }

private:
    std::unique_ptr<TrackDecoder> decoder;
    const AVFrame* frame = nullptr;
    int index = 0;
};

}  // namespace

Movie::Movie(std::string bytes)
    : file(std::make_shared<std::string>(std::move(bytes))), pictures(TrackDecoder::Open(file, AVMEDIA_TYPE_VIDEO)) {
    // Decoding one picture at once makes an undecodable file fail here and not during playback.
    next = pictures ? pictures->Next() : nullptr;
    if (!next) Fail("the file holds no pictures that can be decoded");
}

Movie::~Movie() { Ffmpeg::Get().sws_freeContext(scaler); }

int Movie::Width() const { return pictures->Format().width; }
int Movie::Height() const { return pictures->Format().height; }
double Movie::Duration() const { return pictures->Duration(); }
double Movie::NextTime() const { return next ? pictures->TimeOf(*next) : Duration(); }

Bitmap Movie::NextPicture(int width, int height) {
    if (!next) Fail("the video has no more pictures");
    const Ffmpeg& av = Ffmpeg::Get();
    // The call hands back the same scaler while sizes and format stay the same, and otherwise
    // frees it and makes another, so the old pointer must be overwritten.
    scaler = av.sws_getCachedContext(scaler, next->width, next->height, static_cast<AVPixelFormat>(next->format), width,
                                     height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) Fail("cannot scale the video to {}x{}", width, height);
    const int strides[4] = {width * kBytesPerPixel};
    const size_t size = static_cast<size_t>(strides[0]) * height;
    Bitmap picture{width, height, std::vector<uint8_t>(size + kScalerSlack)};
    uint8_t* const planes[4] = {picture.rgba.data()};
    av.sws_scale(scaler, next->data, next->linesize, 0, next->height, planes, strides);
    // Cuts the slack off again, leaving exactly width * height * 4 bytes.
    picture.rgba.resize(size);
    return picture;
}

void Movie::DropPicture() {
    // The time is read first because decoding the next frame overwrites the current one. After the
    // last picture `interval` keeps its value.
    const double dropped = NextTime();
    next = pictures->Next();
    if (next) interval = std::max(NextTime() - dropped, 0.0);
}

void Movie::Seek(double seconds) {
    pictures->Seek(seconds);
    // Decoding restarts at a key frame, and the pictures between are dropped. With an interval of
    // 0.04, a seek to 2.0 stops at the first picture due at 1.96 or later.
    next = pictures->Next();
    while (next && NextTime() < seconds - interval) DropPicture();
}

std::unique_ptr<SampleStream> Movie::OpenSound(double fromSeconds) const {
    auto track = TrackDecoder::Open(file, AVMEDIA_TYPE_AUDIO);
    if (!track || track->Format().sample_rate <= 0) return nullptr;
    return std::make_unique<SoundTrack>(std::move(track), fromSeconds);
}

}  // namespace reef
