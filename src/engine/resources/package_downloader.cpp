/*
 * Downloads a package to a side file, compares its CRC-32 and only then moves it to the final
 * path. Send prepares the download; Update must then be called repeatedly to drive it and to copy
 * its state, error and progress into the fields that the getters read.
 */
#include "engine/resources/package_downloader.h"

#include <charconv>
#include <cmath>

#include <zlib.h>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace reef {
namespace {

// The 64-bit type is needed: 2 << 30 is 2147483648, one more than a 32-bit int can hold.
constexpr int64_t kLargestPackage = int64_t{2} << 30;

std::optional<uint32_t> ParseCrc(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // Both tests are needed. from_chars stops without an error at the first character that is not
    // hexadecimal, so "12xy" would otherwise pass as 0x12; empty text is an error by itself.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

uint32_t CrcOfFile(const std::string& path) {
    const std::string bytes = Files::Read(path);
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

PackageDownloader::PackageDownloader(std::string url, std::string savePath, std::string crc32)
    : url(std::move(url)), savePath(std::move(savePath)), crc32(std::move(crc32)) {}

void PackageDownloader::Send(int retries, double timeoutSeconds) {
    const auto expected = ParseCrc(crc32);
    if (!expected) {
        error = "the package has no CRC-32 to be checked against";
        state = DownloadState::Failed;
        return;
    }
    const std::string unchecked = savePath + ".unchecked";
    const HttpRequest request{
        .url = url, .timeoutSeconds = timeoutSeconds, .downloadPath = unchecked, .maxBytes = kLargestPackage};
    // Captures copies, since the download runs on after Send has returned.
    const auto accept = [unchecked, expected, path = savePath](const HttpResponse&) {
        if (CrcOfFile(unchecked) == *expected) return Files::Move(unchecked, path);
        Files::Remove(unchecked);
        Fail("the package's CRC-32 is not the announced one");
    };
    download.emplace(Download::Plan{[request](int64_t) { return request; }, accept, retries});
    state = DownloadState::Loading;
}

void PackageDownloader::Update() {
    if (state != DownloadState::Loading) return;
    state = download->Update();
    error = download->Error();
    if (state == DownloadState::Succeed) {
        progress = 1;
        totalSize = Files::Size(savePath);
    } else if (progress = download->Progress(); progress > 0) {
        // Estimates the whole from the part received: 30 bytes at progress 0.25 give 120. Progress
        // 0 is kept out because it would divide by zero.
        totalSize = std::llround(static_cast<double>(download->ReceivedBytes()) / progress);
    }
}

}  // namespace reef
