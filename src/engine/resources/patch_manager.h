#pragma once

#include <optional>

#include "engine/resources/group_downloader.h"
#include "engine/resources/modules.h"

namespace reef {

/// How a request to the patch manager stands.
struct PatchOperation {
    enum class Status { Running, Succeed, Failed };
    enum class Step { LoadVersion, LoadManifest, Done };

    bool IsDone() const { return status != Status::Running; }
    bool Succeeded() const { return status == Status::Succeed; }

    Status status = Status::Running;
    Step step = Step::LoadVersion;
    std::string error;
};

/// Keeps the mounted content up with the content network.
///
/// A new manifest is believed only with a valid signature, and takes the place of the last good one, on disk and in
/// `Content`, only once the bundles of the required groups have arrived and passed their hashes.
class PatchManager final : public SingleModule<PatchManager> {
public:
    /// Everything comes from the packed folder, and nothing is ever missing.
    struct OfflineParameters {};

    struct HostParameters {
        /// Empty the cache when the client's own packed content has changed since the last run.
        bool clearCacheWhenDirty = false;
        /// Take whatever version the network has, not only the one that `UpdateManifest` asks for.
        bool ignoreResourceVersion = false;
        std::string defaultServer, fallbackServer;
        /// The groups without which the game cannot start.
        std::vector<std::string> requiredGroups{"base"};
    };

    explicit PatchManager(OfflineParameters);
    explicit PatchManager(HostParameters parameters);
    ~PatchManager() override;

    /// The client's writable folder, and in it the one that holds downloaded bundles under their hashes.
    static std::string SandboxRoot();
    static std::string CacheFolder();

    /// Mounts the last good content. The operation is done when this returns.
    std::shared_ptr<const PatchOperation> Initialize();

    /// Each of its requests may take `timeoutSeconds`. An update that is still running fails.
    std::shared_ptr<const PatchOperation> UpdateManifest(int resourceVersion, double timeoutSeconds);

    /// Of the newest manifest; 0 without one.
    int ResourceVersion() const { return newest->Version(); }

    /// For the groups' bundles that are missing or damaged.
    std::shared_ptr<GroupDownloader> CreateDownloader(const std::vector<std::string>& groups, int filesAtOnce,
                                                      int retries);

    /// Removes the cached bundles that neither the mounted nor the newest manifest lists.
    void ClearUnusedCacheFiles();

    const std::shared_ptr<BundleStore>& BundleServices() const { return store; }

    void OnUpdate() override;
    std::string DebugLine() const override;

private:
    void RestoreLastGood();
    void Request(std::string_view file, std::function<void(const std::string&)> accept);
    void AcceptVersion(const std::string& text, int wantedVersion);
    void AcceptManifest(const std::string& file);
    void EndUpdate(std::string error);
    std::vector<BundleInfo> Missing(const std::vector<std::string>& groups) const;
    void AdoptNewestIfWhole();
    void Mount(std::shared_ptr<const Manifest> manifest);

    std::optional<HostParameters> host;
    std::string packedFolder;
    std::shared_ptr<BundleStore> store;
    std::shared_ptr<const ContentSource> source;
    std::shared_ptr<const Manifest> mounted, newest = std::make_shared<Manifest>();
    /// As signed; empty while the newest is the shipped one.
    std::string newestFile;

    std::shared_ptr<PatchOperation> update;
    std::optional<Download> request;
    double requestTimeout = 0;
    ContentVersion announced;
    int64_t updatesFailed = 0;
};

}  // namespace reef
