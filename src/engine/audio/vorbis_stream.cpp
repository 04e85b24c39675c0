/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit samples with libvorbisfile. The library
 * fetches its bytes through callbacks that treat the owned string as an open file, with `offset`
 * as the place in it. Read keeps asking the decoder until the caller's span is full, and a stream
 * that loops goes back to the start on the way.
 */
#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/sample_stream.h"
#include "engine/base/error.h"

namespace reef {
namespace {

class VorbisStream final : public SampleStream {
public:
    VorbisStream(std::string file, bool loops) : file(std::move(file)), loops(loops) {
        // The decoder keeps `this` for its callbacks, so the object must stay at its address.
        // There is no close callback, as the string frees itself.
        if (ov_open_callbacks(this, &decoder, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
            Fail("not an Ogg Vorbis file");
        }
    }
    VorbisStream(const VorbisStream&) = delete;
    ~VorbisStream() override { ov_clear(&decoder); }

    int Channels() const override { return decoder.vi->channels; }
    int Rate() const override { return static_cast<int>(decoder.vi->rate); }

    size_t Read(std::span<int16_t> out) override {
        size_t filled = 0;
        // One call of ov_read may yield far less than was asked for, so it is repeated. If nothing
        // comes right after a rewind, the loop gives up instead of spinning forever on a file
        // without sound.
        for (bool justRewound = false; filled < out.size();) {
            const auto rest = out.subspan(filled);
            const long bytes =
                ov_read(&decoder, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                        std::endian::native == std::endian::big, sizeof(int16_t), true, nullptr);
            if (bytes > 0) {
                filled += bytes / sizeof(int16_t);
            } else if (!loops || justRewound || ov_pcm_seek(&decoder, 0) != 0) {
                break;
            }
            justRewound = bytes <= 0;
        }
        return filled;
    }

private:
    static VorbisStream& Self(void* source) { return *static_cast<VorbisStream*>(source); }

    static size_t ReadBytes(void* to, size_t size, size_t count, void* source) {
        VorbisStream& self = Self(source);
        const size_t copied = self.file.copy(static_cast<char*>(to), size * count, self.offset);
        self.offset += copied;
        // Counts whole items as fread does, and is 0 at the end of the file.
        return copied / size;
    }

    static int SeekBytes(void* source, ogg_int64_t offset, int origin) {
        VorbisStream& self = Self(source);
        const ogg_int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.offset : self.file.size();
        // Kept within the file, because string::copy throws for a start beyond the end. A seek to
        // the end itself is allowed.
        self.offset = std::clamp<ogg_int64_t>(base + offset, 0, self.file.size());
        return 0;
    }

    static long TellBytes(void* source) { return static_cast<long>(Self(source).offset); }

    std::string file;
    bool loops;
    size_t offset = 0;
    OggVorbis_File decoder;
};

}  // namespace

std::unique_ptr<SampleStream> OpenVorbis(std::string file, bool loops) {
    return std::make_unique<VorbisStream>(std::move(file), loops);
}

}  // namespace reef
