#include "tools/pack/sound/vorbis_encoder.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

#include "engine/base/error.h"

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
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void Write(const Channels& channels, size_t begin, size_t count) {
        float** buffers = vorbis_analysis_buffer(&state, static_cast<int>(count));
        for (const Samples& channel : channels) std::copy_n(channel.data() + begin, count, *buffers++);
        Encode(count);
    }

    std::string Finish() {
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
        WritePages(ogg_stream_flush);
    }

    void Encode(size_t frames) {
        vorbis_analysis_wrote(&state, static_cast<int>(frames));
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
        WritePages(ogg_stream_pageout);
    }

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
        encoder.Write(channels, begin, std::min(kChunkFrames, frames - begin));
    }
    return encoder.Finish();
}

}  // namespace reef::synth
