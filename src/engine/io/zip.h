#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace reef {

/// Reads a zip archive that is held in memory. A damaged archive or a wrong password throws.
class ZipReader {
public:
    struct Entry {
        /// As the archive has it: check it (`Files::IsPlainName`) before making a path of it.
        std::string name;
        bool isFolder = false;
        uint64_t size = 0;
        uint64_t index = 0;
    };

    static constexpr uint64_t kDefaultMaxBytes = uint64_t{1} << 30;

    explicit ZipReader(std::string archiveBytes, const std::string& password = {});

    const std::vector<Entry>& Entries() const { return entries; }
    /// Both throw when the entry holds more than `maxBytes`.
    std::string Read(const Entry& entry, uint64_t maxBytes = kDefaultMaxBytes) const;
    /// Streams the entry into a file, which is replaced only if all of it is sound.
    void Extract(const Entry& entry, const std::string& path, uint64_t maxBytes = kDefaultMaxBytes) const;

private:
    void Stream(const Entry& entry, uint64_t maxBytes, const std::function<void(std::string_view)>& sink) const;

    std::unique_ptr<const std::string> bytes;  // on the heap, because the archive points into it
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::vector<Entry> entries;
};

struct ZipInput {
    std::string name;
    std::string bytes;
};

struct ZipOptions {
    /// From 1 (fastest) to 9 (smallest).
    int level = 6;
    /// If not empty, the entries are encrypted with AES-256.
    std::string password;
};

/// The bytes of an archive of one or more files, stamped with the Clock's time.
std::string WriteZip(std::span<const ZipInput> files, const ZipOptions& options = {});

}  // namespace reef
