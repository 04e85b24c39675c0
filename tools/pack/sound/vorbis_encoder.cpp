/*
 * Turns channels of samples into the bytes of an Ogg Vorbis file and back, and can lower a sound
 * until its decoded peak fits a ceiling. An Encoder writes the headers when it is built, takes the
 * samples in chunks and gives up its bytes in Finish, which therefore comes last and once. Inside
 * it, samples become blocks, blocks become packets, and packets are gathered into pages that are
 * appended to one string.
 */
#include "tools/pack/sound/vorbis_encoder.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

#include "engine/audio/sample_stream.h"
#include "engine/base/error.h"
#include "tools/pack/sound/loudness.h"

namespace reef::synth {
namespace {

constexpr float kQuality = 0.4f;
constexpr size_t kChunkFrames = 4096;

class Encoder {
public:
    explicit Encoder(size_t channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
            Fail("cannot encode {} channels of sound", channels);
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        // One stream needs no unique serial number, and a fixed one keeps the bytes the same from
        // run to run.
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    // The library's structs point at each other, and a copy would clear the same memory twice.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    // Each channel must hold at least begin + count samples. The library wants them planar, one
    // buffer to a channel.
    void Write(const Channels& channels, size_t begin, size_t count) {
        float** buffers = vorbis_analysis_buffer(&state, static_cast<int>(count));
        for (const Samples& channel : channels) std::copy_n(channel.data() + begin, count, *buffers++);
        Encode(count);
    }

    std::string Finish() {
        // Zero frames tell the library that the input has ended, so it hands out the blocks it
        // still holds and marks the last packet.
        Encode(0);
        WritePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushed so that the sound begins on a fresh page, as the format demands.
        WritePages(ogg_stream_flush);
    }

    void Encode(size_t frames) {
        vorbis_analysis_wrote(&state, static_cast<int>(frames));
        // A write may complete no block or several, because blocks overlap and vary in length.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
        WritePages(ogg_stream_pageout);
    }

    // ogg_stream_pageout gives a page once enough has gathered, while ogg_stream_flush also gives
    // a part-filled one.
    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; takePage(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
    Encoder encoder(channels.size());
    const size_t frames = channels.at(0).size();
    for (size_t begin = 0; begin < frames; begin += kChunkFrames) {
        // The last chunk takes what is left: 10000 frames go in as 4096, 4096 and 1808.
        encoder.Write(channels, begin, std::min(kChunkFrames, frames - begin));
    }
    return encoder.Finish();
}

Channels DecodeVorbis(const std::string& file) {
    const auto stream = OpenVorbis(file, false);
    std::vector<int16_t> interleaved, chunk(8192);
    while (const size_t read = stream->Read(chunk)) {
        interleaved.insert(interleaved.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(read));
    }
    Channels channels(stream->Channels());
    // The values alternate between the channels, so in stereo the even ones go left and the odd
    // ones right.
    for (size_t i = 0; i < interleaved.size(); ++i) channels[i % channels.size()].push_back(interleaved[i] / 32768.f);
    return channels;
}

std::string EncodeVorbisUnder(Channels channels, double ceiling) {
    constexpr int kTries = 4;
    /// Each retry aims a little lower than the overshoot alone asks for.
    constexpr double kMargin = 0.1;
    std::string file = EncodeVorbis(channels);
    for (int attempt = 1; attempt < kTries; ++attempt) {
        const double over = TruePeak(DecodeVorbis(file)) - ceiling;
        if (over <= 0) break;
        // Decibels to a factor: 0.5 dB over asks for 0.6 dB less, a gain of 0.933. It is applied
        // to the samples from before encoding, so losses don't pile up from one try to the next.
        const auto gain = static_cast<float>(std::pow(10.0, -(over + kMargin) / 20));
        for (Samples& channel : channels) {
            for (float& sample : channel) sample *= gain;
        }
        file = EncodeVorbis(channels);
    }
    return file;
}

}  // namespace reef::synth
