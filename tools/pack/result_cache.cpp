/*
 * Stores each result in a file named by the SHA-256 of its key; a hit refreshes the file's
 * modification time, and pruning deletes by that same time.
 */
#include "tools/pack/result_cache.h"

#include <chrono>
#include <filesystem>

#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kKeepUnused{14};

}  // namespace

std::string ResultCache::Get(std::string_view key, const std::function<std::string()>& make) const {
    const std::string path = Files::Inside(folder, Crypto::Sha256Hex(key));
    if (auto result = Files::TryRead(path)) {
        std::error_code ignored;
        // Marks the entry as used for Prune; a failure here must not spoil the hit.
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
        return std::move(*result);
    }
    std::string result = make();
    try {
        Files::Write(path, result);
    } catch (const std::exception&) {
        // A read-only or full cache only costs time.
    }
    return result;
}

void ResultCache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kKeepUnused;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (const auto used = entry.last_write_time(error); !error && used < oldest) fs::remove(entry, error);
}

}  // namespace reef
