#pragma once

#include <optional>

#include "engine/resources/download.h"

namespace reef {

/// Fetches an app package. The file appears at its path only once it is whole and its CRC-32 is the announced one.
class PackageDownloader {
public:
    /// `crc32` is hexadecimal. Without a readable one nothing can be verified, so sending fails at once.
    PackageDownloader(std::string url, std::string savePath, std::string crc32);

    /// Each attempt may take `timeoutSeconds`.
    void Send(int retries, double timeoutSeconds);
    void Update();

    DownloadState State() const { return state; }
    bool IsDone() const { return state == DownloadState::Succeed || state == DownloadState::Failed; }
    /// 0 while unknown.
    int64_t TotalSize() const { return totalSize; }
    float Progress() const { return progress; }
    const std::string& Error() const { return error; }

private:
    std::string url, savePath, crc32, error;
    std::optional<Download> download;
    DownloadState state = DownloadState::Idle;
    int64_t totalSize = 0;
    float progress = 0;
};

}  // namespace reef
