/*
 * Packs bytes into zlib streams in one call and unpacks them in a loop, because a zlib stream does
 * not say how long its content is. Unpacking runs on an inflater that each thread keeps for
 * itself, so calls on different threads need no lock. Failures of zlib leave through `Fail`.
 */
#include "engine/io/compression.h"

#include <algorithm>
#include <limits>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/error.h"

namespace reef {
namespace {

constexpr size_t kMaxChunk = std::numeric_limits<uInt>::max();

/// Setting a stream up costs more than reading a short message, so each thread keeps one.
struct Inflater {
    z_stream stream{};

    Inflater() {
        if (inflateInit(&stream) != Z_OK) Fail("inflate: out of memory");
    }
    ~Inflater() { inflateEnd(&stream); }
};

}  // namespace

std::string Deflate(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        Fail("deflate: out of memory");
    }
    stream.resize(size);
    return stream;
}

std::string Inflate(std::string_view stream, size_t maxBytes) {
    constexpr size_t kLeastRoom = 256, kUsualRatio = 4;
    if (stream.size() > kMaxChunk) Fail("inflate: the stream is too long");
    thread_local Inflater inflater;
    z_stream& z = inflater.stream;
    // An earlier call may have thrown midway; this clears what it left and sets `total_out`, the
    // write position below, back to 0.
    inflateReset(&z);
    z.next_in = reinterpret_cast<const Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // One byte beyond the bound is enough to tell that it was passed.
        const size_t wanted = std::max({kLeastRoom, stream.size() * kUsualRatio, bytes.size()});
        // The check below keeps `bytes` within `maxBytes`, so the subtraction cannot wrap. A
        // 100-byte stream with a bound of 1000 gets rooms of 401, 402 and 198 bytes, and byte 1001
        // fails it.
        const size_t room = std::min({wanted, maxBytes - bytes.size(), kMaxChunk - 1}) + 1;
        bytes.resize(z.total_out + room);
        z.next_out = reinterpret_cast<Bytef*>(bytes.data() + z.total_out);
        z.avail_out = static_cast<uInt>(room);
        status = inflate(&z, Z_NO_FLUSH);
        bytes.resize(z.total_out);
        if (bytes.size() > maxBytes) Fail("inflate: more than {} bytes", maxBytes);
        // There is room for at least one byte in each round, so no progress means that the input
        // ran out.
        if (status == Z_BUF_ERROR) Fail("inflate: the stream is cut short");
        if (status != Z_OK && status != Z_STREAM_END) Fail("inflate: {}", z.msg ? z.msg : "damaged stream");
    }
    return bytes;
}

}  // namespace reef
