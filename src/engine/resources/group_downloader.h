#pragma once

#include <list>

#include "engine/base/callback.h"
#include "engine/resources/bundle_store.h"
#include "engine/resources/content_servers.h"
#include "engine/resources/download.h"

namespace reef {

/// Fetches bundles into the cache; `PatchManager::CreateDownloader` makes one. Its owner steps it every frame, and
/// every callback comes from that step.
class GroupDownloader : public std::enable_shared_from_this<GroupDownloader> {
public:
    struct Plan {
        std::vector<BundleInfo> bundles;
        int filesAtOnce = 1, retries = 0;
        ContentServers servers;
        std::shared_ptr<BundleStore> store;
        /// Runs once all have arrived, before `onFinished`.
        Callback<void()> onArrived;
    };

    explicit GroupDownloader(Plan plan);

    int TotalCount() const { return static_cast<int>(plan.bundles.size()); }
    int64_t TotalBytes() const { return totalBytes; }

    void Start();
    void Update();

    DownloadState State() const { return state; }
    bool IsFinished() const { return state == DownloadState::Succeed || state == DownloadState::Failed; }

    Callback<void(int totalCount, int doneCount, int64_t totalBytes, int64_t doneBytes)> onProgress;
    /// With the bundle's name. The first file to use up its retries ends the whole download.
    Callback<void(const std::string&)> onFileFailed;
    Callback<void(bool success)> onFinished;

private:
    struct Transfer {
        Transfer(const BundleInfo& bundle, Download::Plan plan) : bundle(bundle), download(std::move(plan)) {}

        const BundleInfo& bundle;
        Download download;
    };

    void StartTransfers();
    void CountDone(const BundleInfo& bundle);
    void ReportProgress();
    void GiveUp(const Transfer& failed);

    const Plan plan;
    DownloadState state = DownloadState::Idle;
    std::list<Transfer> transfers;
    size_t started = 0;
    int doneCount = 0, reportedCount = -1;
    int64_t totalBytes = 0, doneBytes = 0, reportedBytes = 0;
};

}  // namespace reef
