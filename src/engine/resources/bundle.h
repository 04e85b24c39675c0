#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace reef {

/// An asset as a bundle stores it.
std::string CompressAsset(std::string_view bytes);
/// Throws when the bytes are damaged.
std::string ExpandAsset(std::string_view compressed);

/// A file of assets: leading bytes that nobody reads, an index, then each asset compressed on its own.
class Bundle {
public:
    static constexpr uint64_t kLeadingBytes = 32;

    /// The file's bytes for compressed assets by name.
    static std::string Build(const std::map<std::string, std::string_view>& compressed);

    /// Null when the file is missing or its SHA-256 (in hexadecimal) is another. The file stays open, so what is
    /// read later is what was verified even if the file is replaced.
    static std::unique_ptr<Bundle> Open(const std::string& path, std::string_view sha256,
                                        uint64_t offset = kLeadingBytes);

    /// Throws for a name that the bundle lacks. Callable from any thread.
    std::string Read(std::string_view name) const;

private:
    struct Span {
        uint64_t start = 0, size = 0;
    };

    std::string ReadSpan(Span span) const;
    void ReadIndex(uint64_t offset);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, nullptr};
    uint64_t fileSize = 0;
    std::map<std::string, Span, std::less<>> index;
};

}  // namespace reef
