#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/bundle_store.h"
#include "engine/scene/routine.h"

namespace reef {

/// Tells the resource manager where the data of a bundle starts.
class GameTester final : public BundleReadingHook {
public:
    uint64_t Offset(const BundleInfo&) const override { return kLeadingBytes; }

private:
    static constexpr uint64_t kLeadingBytes = 32;
};

/// Where content comes from and where it is kept.
namespace GameSupport {

struct DownloadFileInfo {
    std::string LocaPath, WebURL;
    int64_t SizeBytes = 0;
};

struct DownloadSummy {
    std::vector<DownloadFileInfo> DownloadFileInfos;
};

/// The content network's folder for `Global::platform`. Throws for a platform that has none.
std::string PlatformFolder();
/// This version's and platform's folder below a content root.
std::string ContentServerAt(const std::string& root);

std::string GetHostServerURL();
std::string GetCacheRoot();
std::string MakeStreamingLoadPath(std::string_view path);
inline std::string ConvertToWWWPath(std::string path) { return path; }

const DownloadSummy& GetDownloadSummy();
/// Fills the summary with the bundles of the shipped manifest that the cache lacks; with tags, those of these groups.
Routine AsyncDownloadSummy(std::optional<std::vector<std::string>> tags);

}  // namespace GameSupport
}  // namespace reef
