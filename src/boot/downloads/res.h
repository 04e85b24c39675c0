#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/modules.h"

namespace reef {

class GroupDownloader;

using GroupNames = std::vector<std::string>;

/// Keeps the on-demand downloads going until they succeed, whatever becomes of the screen that asked for them.
class PatchDownloaderMgr final : public SingleModule<PatchDownloaderMgr> {
public:
    /// Gives the bytes that it will fetch. With nothing to fetch, `finish` has been called by then.
    int64_t BeginPatchDownload(const GroupNames& groups, Callback<void(float)> progress, Callback<void(bool)> finish);

    /// The bytes that are still missing; none in a run without a patch manager.
    static int64_t GetPatchDownloadTotalSize(const GroupNames& groups);
    /// The same for all that a player is sure to need.
    static int64_t GetNeedDownloadTotalSize();

    static std::string GetTagString(const GroupNames& groups);

    void OnUpdate() override;
    std::string DebugLine() const override;

private:
    std::vector<std::shared_ptr<GroupDownloader>> _downloaders;
};

/// The resource groups that the launcher leaves for later, as the screens see them.
namespace Res {

/// Starts fetching what the groups lack and gives its size in bytes. With nothing to fetch, `finish` has been called by
/// then. Both sizes stay 64-bit: cut to 32 bits, a download past 2 GiB would read as nothing to fetch.
int64_t SyncGroups(Callback<void(float ratio)> progress, Callback<void(bool success)> finish, const GroupNames& groups);
/// The bytes that the groups lack.
int64_t CheckGroups(const GroupNames& groups);

inline constexpr int64_t kMegabyte = 1 << 20;

/// A started megabyte counts as one.
constexpr int64_t WholeMegabytes(int64_t bytes) { return (bytes + kMegabyte - 1) / kMegabyte; }

}  // namespace Res
}  // namespace reef
