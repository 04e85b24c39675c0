/*
 * Moves content through three stages: the version announced by the network, the newest verified
 * manifest, and the mounted one. Initialize mounts the packed or the saved manifest.
 * UpdateManifest starts a request for the version file, and OnUpdate drives it and fetches the
 * manifest when its hash differs. The newest manifest is mounted once the store has every required
 * bundle, which is checked after an update and again when a downloader reports an arrival. Without
 * host parameters only the packed folder is used.
 */
#include "engine/resources/patch_manager.h"

#include <set>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/resources/mount.h"

namespace reef {
namespace {

using Status = PatchOperation::Status;
using Step = PatchOperation::Step;

// 16 MiB. Request applies it to the version file as well as to the manifest.
constexpr int64_t kLargestManifest = 16 << 20;

std::string LastGoodPath() { return Files::Inside(PatchManager::SandboxRoot(), kManifestFile); }

/// A copy of the version file that the client shipped with when it last ran.
std::string ShippedVersionPath() { return Files::Inside(PatchManager::SandboxRoot(), "shipped_version"); }

void Warn(const std::string& line) { Modules::Log(Modules::LogLevel::Warning, line); }

template <class Keep>
void SweepCache(Keep keep) {
    for (const std::string& name : Files::List(PatchManager::CacheFolder()))
        if (!keep(name)) Files::Remove(PatchManager::CacheFolder() + "/" + name);
}

}  // namespace

PatchManager::PatchManager(OfflineParameters)
    : packedFolder(PackedFolder()),
      store(std::make_shared<BundleStore>(packedFolder, BundleStore::Shipped::Everything)) {}

// The store is built from packedFolder, so that member must stay declared before it.
PatchManager::PatchManager(HostParameters parameters)
    : host(std::move(parameters)),
      packedFolder(PackedFolder()),
      store(std::make_shared<BundleStore>(packedFolder, BundleStore::Shipped::BuiltIn, CacheFolder())) {}

PatchManager::~PatchManager() {
    // Content was given this source by Mount and would otherwise keep it after the manager is
    // gone.
    if (source) Content::Unmount(*source);
}

std::string PatchManager::SandboxRoot() { return Files::CacheDir() + "/Sandbox"; }
std::string PatchManager::CacheFolder() { return SandboxRoot() + "/CacheFiles"; }

// Mounts something even on failure. If the packed manifest cannot be read, newest is still the
// empty manifest it began as; if only the restoring throws, newest is already the packed one.
// Either way the operation reports Failed, and mounted is not null afterwards.
std::shared_ptr<const PatchOperation> PatchManager::Initialize() {
    PatchOperation outcome{Status::Succeed, Step::Done};
    try {
        newest = ReadPackedManifest(packedFolder);
        if (host) RestoreLastGood();
    } catch (const std::exception& error) {
        outcome = {Status::Failed, Step::Done, error.what()};
        Warn(outcome.error);
    }
    Mount(newest);
    return std::make_shared<PatchOperation>(outcome);
}

void PatchManager::RestoreLastGood() {
    SweepCache(IsDigest);  // what a killed download left

    const std::string shippedVersion = Files::Read(Files::Inside(packedFolder, kVersionFile));
    // With no saved copy, as on a first run, the comparison is also unequal and this branch is
    // taken.
    if (Files::TryRead(ShippedVersionPath()) != shippedVersion) {
        // Content that was patched for another client may not suit this one.
        Files::Remove(LastGoodPath());
        if (host->clearCacheWhenDirty) Files::Remove(CacheFolder());
        // Written last, so that a cleanup cut short is repeated on the next run, when the versions
        // still differ.
        Files::Write(ShippedVersionPath(), shippedVersion);
    }

    const auto file = Files::TryRead(LastGoodPath());
    if (!file) return;
    try {
        // Verify throws before the assignment, so a bad file leaves the packed manifest in newest
        // and newestFile empty.
        newest = std::make_shared<Manifest>(Manifest::Verify(*file, TrustedKey(packedFolder)));
        newestFile = *file;
    } catch (const std::exception& error) {
        Warn(fmt::format("The saved manifest is ignored: {}", error.what()));
    }
}

std::shared_ptr<const PatchOperation> PatchManager::UpdateManifest(int resourceVersion, double timeoutSeconds) {
    if (!host) return std::make_shared<PatchOperation>(PatchOperation{Status::Succeed, Step::Done});
    // Marks the earlier caller's operation as failed and drops its request before the new one is
    // set up.
    if (update) EndUpdate("a later update took its place");
    update = std::make_shared<PatchOperation>();
    requestTimeout = timeoutSeconds;
    Request(kVersionFile, [this, resourceVersion](const std::string& text) { AcceptVersion(text, resourceVersion); });
    return update;
}

// Replaces the current request. The count of failed updates goes into the choice of address, and
// the request is captured by value because the plan outlives this call.
void PatchManager::Request(std::string_view file, std::function<void(const std::string&)> accept) {
    const ContentServers servers{host->defaultServer, host->fallbackServer};
    const HttpRequest get{
        .url = servers.Address(file, updatesFailed), .timeoutSeconds = requestTimeout, .maxBytes = kLargestManifest};
    request.emplace(Download::Plan{[get](int64_t) { return get; },
                                   [accept](const HttpResponse& response) { accept(response.body); }});
}

void PatchManager::AcceptVersion(const std::string& text, int wantedVersion) {
    announced = ContentVersion::Parse(text);
    if (!host->ignoreResourceVersion && announced.version != wantedVersion)
        Fail("the content network has version {}, not {}", announced.version, wantedVersion);
    // When the manifest in hand already has the announced hash, its download is skipped. Only the
    // step is recorded here; OnUpdate reads it and starts the next request.
    update->step = Crypto::Sha256Hex(newestFile) == announced.manifestHash ? Step::Done : Step::LoadManifest;
}

// Both checks come before any member changes, so a failure leaves newest and newestFile as a
// matching pair. The version check turns away a manifest that is properly signed but belongs to
// another version.
void PatchManager::AcceptManifest(const std::string& file) {
    auto manifest = std::make_shared<Manifest>(Manifest::Verify(file, TrustedKey(packedFolder)));
    if (manifest->Version() != announced.version) Fail("the manifest is not of the announced version");
    newest = std::move(manifest);
    newestFile = file;
    update->step = Step::Done;
}

void PatchManager::OnUpdate() {
    if (!request) return;
    const DownloadState state = request->Update();
    if (state == DownloadState::Loading) return;
    if (state == DownloadState::Failed) return EndUpdate("Cannot update the manifest: " + request->Error());
    // True only after the version request, when the hashes differed. AcceptManifest sets the step
    // to Done, so the second request falls through to the end.
    if (update->step == Step::LoadManifest)
        return Request(kManifestFile, [this](const std::string& file) { AcceptManifest(file); });
    // The operation succeeds once the manifest is verified, even if its bundles are still missing
    // and the old content stays mounted. The caller can then make a downloader for them.
    EndUpdate({});
    AdoptNewestIfWhole();
}

// Writes the result into the shared operation, so the caller sees it through its own pointer;
// after that the manager lets go of its share. An empty error means success. Needs a running
// update.
void PatchManager::EndUpdate(std::string error) {
    if (!error.empty()) ++updatesFailed;
    *update = {error.empty() ? Status::Succeed : Status::Failed, Step::Done, error};
    update = nullptr;
    request.reset();
}

std::vector<BundleInfo> PatchManager::Missing(const std::vector<std::string>& groups) const {
    if (!host) return {};
    auto bundles = newest->InGroups(groups);
    // Keeps only the bundles that the store cannot find.
    std::erase_if(bundles, [&](const BundleInfo& bundle) { return store->Find(bundle) != nullptr; });
    return bundles;
}

std::shared_ptr<GroupDownloader> PatchManager::CreateDownloader(const std::vector<std::string>& groups, int filesAtOnce,
                                                                int retries) {
    return std::make_shared<GroupDownloader>(GroupDownloader::Plan{
        .bundles = Missing(groups),
        .filesAtOnce = filesAtOnce,
        .retries = retries,
        .servers = host ? ContentServers{host->defaultServer, host->fallbackServer} : ContentServers{},
        .store = store,
        .onArrived = [] {
            // Captures no pointer to the manager, since the downloader may outlive it. If the
            // manager is gone, the bundles still arrive and Content is still told of the change.
            if (Exists()) Instance().AdoptNewestIfWhole();
            Content::NoteChange();
        }});
}

void PatchManager::AdoptNewestIfWhole() {
    // Compares pointers: the manifest that is already mounted is not mounted again.
    if (newest == mounted || !host || !Missing(host->requiredGroups).empty()) return;
    Mount(newest);
    try {
        // Saved only now, with the required bundles present, so that the next launch does not
        // restore a manifest whose required content never arrived.
        Files::Write(LastGoodPath(), newestFile);
    } catch (const std::exception& error) {
        Warn(error.what());  // the next launch fetches the manifest again
    }
}

void PatchManager::Mount(std::shared_ptr<const Manifest> manifest) {
    // The old source must be unmounted before the pointer is overwritten, as it is what identifies
    // the source to Content.
    if (source) Content::Unmount(*source);
    mounted = std::move(manifest);
    source = std::make_shared<BundleSource>(mounted, store);
    Content::Mount(source);
}

void PatchManager::ClearUnusedCacheFiles() {
    if (!host || !mounted) return;
    std::set<std::string> used;
    // The newest manifest may still be waiting for bundles, and those already fetched for it must
    // survive.
    for (const auto& manifest : {mounted, newest})
        for (const BundleInfo& bundle : manifest->Bundles()) used.insert(bundle.hash);
    // Names that are not digests are kept here, as they may belong to downloads still running;
    // RestoreLastGood sweeps them at startup.
    SweepCache([&](const std::string& name) { return used.contains(name) || !IsDigest(name); });
}

std::string PatchManager::DebugLine() const { return fmt::format("Resource version : {}", ResourceVersion()); }

}  // namespace reef
