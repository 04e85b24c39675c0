/*
 * Starts patch downloads for resource groups and drives them. BeginPatchDownload creates a
 * downloader, connects the callbacks and puts it on a list; OnUpdate then moves each one along and
 * drops it when it has finished, so nothing advances here unless OnUpdate keeps being called. Res
 * passes its calls on to this manager.
 */
#include "boot/downloads/res.h"

#include <limits>

#include "engine/base/members.h"
#include "engine/resources/patch_manager.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

constexpr int kFilesAtOnce = 5;
// With so many retries a failed state is not expected, and OnUpdate calls Fail if one turns up.
constexpr int kUnlimitedRetries = std::numeric_limits<int>::max();

}  // namespace

int64_t PatchDownloaderMgr::BeginPatchDownload(const GroupNames& groups, Callback<void(float)> progress,
                                               Callback<void(bool)> finish) {
    const auto downloader = PatchManager::Exists()
                                ? PatchManager::Instance().CreateDownloader(groups, kFilesAtOnce, kUnlimitedRetries)
                                : nullptr;
    // A missing manager and an empty download end alike: finish(true) runs before the return, so
    // callers must be ready for their callback during this very call.
    if (!downloader || downloader->TotalCount() == 0) {
        finish(true);
        return 0;
    }
    // Both counts become floats before the division, as whole numbers would give 0 until the end;
    // 30 of 120 bytes is 0.25.
    downloader->onProgress = [progress](int, int, int64_t totalBytes, int64_t doneBytes) {
        progress(static_cast<float>(doneBytes) / static_cast<float>(totalBytes));
    };
    // Both callbacks are in place before Start, so no report can be missed.
    downloader->onFinished = std::move(finish);
    downloader->Start();
    _downloaders.push_back(downloader);
    return downloader->TotalBytes();
}

int64_t PatchDownloaderMgr::GetPatchDownloadTotalSize(const GroupNames& groups) {
    // This downloader is never started or listed; it is made just to add up the bytes.
    return PatchManager::Exists() ? PatchManager::Instance().CreateDownloader(groups, 0, 0)->TotalBytes() : 0;
}

int64_t PatchDownloaderMgr::GetNeedDownloadTotalSize() {
    return GetPatchDownloadTotalSize({"base", "login", "cg", "lobby", "activity", "game", "game2"});
}

std::string PatchDownloaderMgr::GetTagString(const GroupNames& groups) { return Strings::Join(groups, "-"); }

void PatchDownloaderMgr::OnUpdate() {
    // Backwards and by index, because a callback may begin another download.
    for (auto i = std::ssize(_downloaders) - 1; i >= 0; --i) {
        // A copy, not a reference: a callback in Update may grow the list and move its entries,
        // and the state is still asked for after the erase.
        const auto downloader = _downloaders[i];
        downloader->Update();
        // A download begun in a callback joins at the back, so i still points at this entry, and
        // the new one gets its first update in the next round.
        if (downloader->IsFinished()) _downloaders.erase(_downloaders.begin() + i);
        if (downloader->State() == DownloadState::Failed) Fail("Should never get here.");
    }
}

std::string PatchDownloaderMgr::DebugLine() const { return Format("PatchDownloader Count : {0}", _downloaders.size()); }

int64_t Res::SyncGroups(Callback<void(float)> progress, Callback<void(bool)> finish, const GroupNames& groups) {
    return PatchDownloaderMgr::Instance().BeginPatchDownload(groups, std::move(progress), std::move(finish));
}

int64_t Res::CheckGroups(const GroupNames& groups) { return PatchDownloaderMgr::GetPatchDownloadTotalSize(groups); }

REEF_EXPOSE(Res, s) {
    s.Function("SyncGroups", &Res::SyncGroups);
    s.Function("CheckGroups", &Res::CheckGroups);
}

}  // namespace reef
