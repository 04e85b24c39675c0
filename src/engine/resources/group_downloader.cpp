/*
 * Brings a list of bundles into the store's cache, several at a time. Start fills the first slots;
 * each Update then steps the running transfers, refills the freed slots, reports progress and
 * decides whether the whole is finished. Each transfer writes to the bundle's cache path, and the
 * store admits the file before it counts as done.
 */
#include "engine/resources/group_downloader.h"

#include <algorithm>

#include "engine/resources/modules.h"

namespace reef {

GroupDownloader::GroupDownloader(Plan given) : plan(std::move(given)) {
    for (const BundleInfo& bundle : plan.bundles) totalBytes += bundle.size;
}

void GroupDownloader::Start() {
    if (state != DownloadState::Idle) return;
    state = DownloadState::Loading;
    StartTransfers();
}

void GroupDownloader::Update() {
    if (state != DownloadState::Loading) return;
    const auto self = shared_from_this();  // a callback may drop the owner's pointer

    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        const DownloadState outcome = transfer->download.Update();
        // GiveUp clears the list, which ends the iterator and the transfer it points to, so the
        // loop must be left at once.
        if (outcome == DownloadState::Failed) return GiveUp(*transfer);
        if (outcome == DownloadState::Succeed) CountDone(transfer->bundle);
        transfer = outcome == DownloadState::Succeed ? transfers.erase(transfer) : std::next(transfer);
    }
    StartTransfers();
    ReportProgress();
    // An empty plan gets here on its first Update with 0 of 0 done and succeeds.
    if (doneCount < TotalCount()) return;

    state = DownloadState::Succeed;
    plan.onArrived();
    onFinished(true);
}

void GroupDownloader::StartTransfers() {
    // A limit of zero or less still lets one file through, otherwise the download would not
    // advance.
    while (started < plan.bundles.size() && std::ssize(transfers) < std::max(plan.filesAtOnce, 1)) {
        // The reference is kept by the transfer and both lambdas. It stays valid because the plan
        // is const and its list does not move.
        const BundleInfo& bundle = plan.bundles[started++];
        if (plan.store->Find(bundle)) {  // another downloader was quicker
            CountDone(bundle);
            continue;
        }
        const auto request = [this, &bundle](int64_t attempt) {
            return HttpRequest{.url = plan.servers.Address(bundle.hash, attempt),
                               .downloadPath = plan.store->CachePath(bundle),
                               .maxBytes = bundle.size};
        };
        const auto accept = [this, &bundle](const HttpResponse&) {
            if (!plan.store->Admit(bundle)) Fail("its hash is not the manifest's");
        };
        transfers.emplace_back(bundle, Download::Plan{request, accept, plan.retries});
    }
}

void GroupDownloader::CountDone(const BundleInfo& bundle) {
    ++doneCount;
    doneBytes += bundle.size;
}

void GroupDownloader::ReportProgress() {
    int64_t bytes = doneBytes;
    // A transfer counts for at most its listed size, so the sum cannot pass the total.
    for (const Transfer& transfer : transfers)
        bytes += std::min(transfer.download.ReceivedBytes(), transfer.bundle.size);
    // The count starts at -1, so the first report goes out even at 0 bytes.
    if (bytes <= reportedBytes && doneCount == reportedCount) return;
    reportedBytes = std::max(bytes, reportedBytes);  // a retry does not move the bar back
    reportedCount = doneCount;
    onProgress(TotalCount(), doneCount, totalBytes, reportedBytes);
}

void GroupDownloader::GiveUp(const Transfer& failed) {
    // Refers into the plan and not into the transfer, so the name outlives the clearing below.
    const std::string& name = failed.bundle.name;
    Modules::Log(Modules::LogLevel::Warning, fmt::format("Cannot download {}: {}", name, failed.download.Error()));
    state = DownloadState::Failed;
    // Destroying the other transfers cancels those still under way.
    transfers.clear();
    onFileFailed(name);
    onFinished(false);
}

}  // namespace reef
