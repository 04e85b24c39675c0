/*
 * Packs compressed assets into one file and reads them back by name. Open checks the digest of the
 * whole file before it parses the index, which gives each asset's span; Read then fetches one span
 * and expands it.
 */
#include "engine/resources/bundle.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

constexpr int kCompressionLevel = 3;
constexpr uint64_t kLargestAsset = uint64_t{1} << 30;

// The index is its own length in this many decimal digits, then a line "name TAB size" for each asset in order.
constexpr uint64_t kLengthDigits = 10;

bool HasDigest(int descriptor, uint64_t size, std::string_view sha256) {
    // Mapping zero bytes fails, so an empty file counts as a mismatch.
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (bytes == MAP_FAILED) return false;
    const std::string digest = Crypto::Sha256Hex({static_cast<const char*>(bytes), size});
    munmap(bytes, size);
    return digest == sha256;
}

}  // namespace

std::string CompressAsset(std::string_view bytes) {
    std::string compressed(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size =
        ZSTD_compress(compressed.data(), compressed.size(), bytes.data(), bytes.size(), kCompressionLevel);
    if (ZSTD_isError(size)) Fail("cannot compress an asset: {}", ZSTD_getErrorName(size));
    // The buffer had room for the worst case, so it is cut to what was written.
    return compressed.substr(0, size);
}

std::string ExpandAsset(std::string_view compressed) {
    const uint64_t size = ZSTD_getFrameContentSize(compressed.data(), compressed.size());
    // The limit is tested before allocating, as the size is only the frame's claim. Zstandard
    // reports an unknown size or a bad header as the largest 64-bit values, so this test catches
    // those too.
    if (size > kLargestAsset) Fail("damaged asset");
    std::string bytes(size, '\0');
    if (ZSTD_decompress(bytes.data(), bytes.size(), compressed.data(), compressed.size()) != size)
        Fail("damaged asset");
    return bytes;
}

std::string Bundle::Build(const std::map<std::string, std::string_view>& compressed) {
    std::string lines;
    // The index holds sizes and no positions, so both loops must go through the map in the same
    // order. A tab or newline in a name would break its line.
    for (const auto& [name, bytes] : compressed) lines += fmt::format("{}\t{}\n", name, bytes.size());
    // The title is padded with spaces to 32 bytes and the length with zeros to ten digits: 250 is
    // written as 0000000250.
    std::string bundle =
        fmt::format("{:<{}}{:0{}}{}", "reefshot bundle 1", kLeadingBytes, lines.size(), kLengthDigits, lines);
    for (const auto& [name, bytes] : compressed) bundle += bytes;
    return bundle;
}

std::unique_ptr<Bundle> Bundle::Open(const std::string& path, std::string_view sha256, uint64_t offset) {
    auto bundle = std::make_unique<Bundle>();
    bundle->file = {std::fopen(path.c_str(), "rbe"), std::fclose};
    struct stat status {};
    if (!bundle->file || fstat(fileno(bundle->file.get()), &status) != 0) return nullptr;
    bundle->fileSize = status.st_size;
    if (!HasDigest(fileno(bundle->file.get()), bundle->fileSize, sha256)) return nullptr;
    // From here on a damaged index throws, where the failures above return null.
    bundle->ReadIndex(offset);
    return bundle;
}

void Bundle::ReadIndex(uint64_t offset) {
    const uint64_t length = Strings::ParseLong(ReadSpan({offset, kLengthDigits}));
    // With offset 32 and an index of 20 bytes the first asset starts at 32 + 10 + 20 = 62; if it
    // takes 5 bytes, the next starts at 67.
    uint64_t start = offset + kLengthDigits + length;
    for (const std::string& line : Strings::Tokens(ReadSpan({offset + kLengthDigits, length}), "\n")) {
        const auto cells = Strings::Split(line, '\t');
        const uint64_t size = Strings::ParseLong(cells.at(1));
        index[cells[0]] = {start, size};
        start += size;
    }
}

std::string Bundle::Read(std::string_view name) const {
    const auto entry = index.find(name);
    if (entry == index.end()) Fail("the bundle lacks \"{}\"", name);
    return ExpandAsset(ReadSpan(entry->second));
}

std::string Bundle::ReadSpan(Span span) const {
    // Subtracting, once the start is known to be inside the file, avoids a sum that could
    // overflow.
    if (span.start > fileSize || span.size > fileSize - span.start) Fail("damaged bundle");
    std::string bytes(span.size, '\0');
    // pread takes its own position and leaves the file's alone, so threads can read at once. A
    // short read fails as well.
    if (pread(fileno(file.get()), bytes.data(), span.size, static_cast<off_t>(span.start)) != std::ssize(bytes))
        Fail("cannot read a bundle");
    return bytes;
}

}  // namespace reef
