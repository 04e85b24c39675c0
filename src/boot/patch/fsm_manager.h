#pragma once

#include <memory>
#include <string>

#include "engine/base/members.h"
#include "engine/resources/modules.h"
#include "engine/resources/state_runner.h"

namespace reef {

class GroupDownloader;

/// The player's decisions in the patch window.
enum class EPatchOperation {
    SelectLangOK,
    BeginDownloadWebFiles,
    TryUpdateHost,
    TryUpdateManifest,
    TryDownloadZipFile,
    TryDownloadWebFiles,
    StartGame,
};

/// The state machine of the road from the launcher to the login scene (docs/start-up.md), and what its states share.
class FsmManager final : public SingleModule<FsmManager> {
public:
    struct CreateParameters {
        bool SimulationOnEditor = false, SkipCDN = false;
    };

    static void Describe(Members<FsmManager>& m);

    explicit FsmManager(CreateParameters parameters);

    /// Only the first call counts.
    void Run();
    void Transition(std::string_view state) { runner.Transition(state); }
    void HandleOperation(EPatchOperation operation);
    std::string CurrentState() const { return runner.CurrentName(); }

    void OnUpdate() override { runner.Update(); }
    std::string DebugLine() const override { return "FSM : " + CurrentState(); }

    const bool SimulationOnEditor, SkipCDN;
    /// The manifest was updated in this run.
    bool PatchRequestSucceed = false;

    // What the host lookup was told.
    bool OpenClearUnused = false;
    bool FoundNewApp = false, ForceInstall = false;
    std::string AppURL;
    bool FoundNewPackage = false;
    std::string PackageURL, PackageCRC;
    /// A client that has one of these needs no announced update.
    std::string AppMinGameVersion, AppMinResVersion;

    /// Relative, as the platform's installer takes it.
    std::string PackageInstallPath;
    /// Of the boot groups.
    std::shared_ptr<GroupDownloader> AutoDownloader;

private:
    StateRunner runner;
    bool running = false;
};

}  // namespace reef
