#pragma once

#include <optional>

#include "engine/io/http.h"
#include "engine/resources/package_downloader.h"
#include "engine/resources/state_runner.h"
#include "engine/scene/routine.h"

// The states of FsmManager, in the order of the road. Each lives as long as the machine does.
namespace reef {

class Json;
struct PatchOperation;

/// Shows the patch window.
class FsmPrepare final : public StateNode {
public:
    FsmPrepare() : StateNode("FsmPrepare") {}
    void OnEnter() override;
};

/// Settles the addresses of the services and asks for announced updates. It goes on whatever the outcome.
class FsmUpdateHost final : public StateNode {
public:
    FsmUpdateHost() : StateNode("FsmUpdateHost") {}
    void OnEnter() override;

    /// Takes the roots that the platform gives, if it gives any.
    void AskPlatform(const std::string& serverUrl, const std::string& cdnUrl);
    /// A key of the wrong type counts as absent.
    void ApplyReply(const Json& reply) const;

private:
    Routine RequestWebServer();

    bool isUseCDNToolsURL = false;
};

/// Waits for a language to be chosen. No road leads here.
class FsmSelectLanguage final : public StateNode {
public:
    FsmSelectLanguage() : StateNode("FsmSelectLanguage") {}
    void OnEnter() override;
};

/// Creates the resource system.
class FsmPatchInit final : public StateNode {
public:
    FsmPatchInit() : StateNode("FsmPatchInit") {}
    void OnEnter() override;

private:
    Routine CreateResourceSystem();
};

/// After five retries it goes on with the last good manifest.
class FsmUpdateManifest final : public StateNode {
public:
    FsmUpdateManifest() : StateNode("FsmUpdateManifest") {}
    void OnEnter() override;
    void OnUpdate() override;

private:
    Routine Download();

    int _failedCount = 0, _lastSteps = -1;
    std::shared_ptr<const PatchOperation> _operation;
};

class FsmCheckAppUpdate final : public StateNode {
public:
    FsmCheckAppUpdate() : StateNode("FsmCheckAppUpdate") {}
    void OnEnter() override;

    /// Whether an announced update applies to this client.
    static bool CheckAppVersion();
    static std::string GetClientIDGameVersion();
};

/// Only a whole package with the announced checksum goes on to the installer.
class FsmDownloadPackage final : public StateNode {
public:
    FsmDownloadPackage() : StateNode("FsmDownloadPackage") {}
    void OnEnter() override;
    void OnUpdate() override;

private:
    std::optional<PackageDownloader> _downloader;
};

/// The end of the road: the installer replaces the program.
class FsmInstallPackage final : public StateNode {
public:
    FsmInstallPackage() : StateNode("FsmInstallPackage") {}
    void OnEnter() override;
};

/// Finds what the boot groups lack, and leaves it to the patch window to begin.
class FsmCreateDownloader final : public StateNode {
public:
    FsmCreateDownloader() : StateNode("FsmCreateDownloader") {}
    void OnEnter() override;
};

class FsmDownloadWebFiles final : public StateNode {
public:
    FsmDownloadWebFiles() : StateNode("FsmDownloadWebFiles") {}
    void OnEnter() override;
    void OnUpdate() override;

private:
    Routine Download();
};

class FsmPatchDone final : public StateNode {
public:
    FsmPatchDone() : StateNode("FsmPatchDone") {}
    void OnEnter() override;
};

class FsmStartGame final : public StateNode {
public:
    FsmStartGame() : StateNode("FsmStartGame") {}
    void OnEnter() override;
};

/// Starts the trial scene in place of the game. No road leads here.
class FsmTrialGame final : public StateNode {
public:
    FsmTrialGame() : StateNode("FsmTrialGame") {}
    void OnEnter() override;
};

// These two fetch all bundles as one archive. The machine does not register them.

class FsmDownloadZip final : public StateNode {
public:
    FsmDownloadZip() : StateNode("FsmDownloadZip") {}
    void OnEnter() override;
    void OnUpdate() override;

private:
    Routine DownloadZip();

    HttpTask request;
    int64_t totalSize = 0, reportedBytes = 0;
};

class FsmUnZipFile final : public StateNode {
public:
    FsmUnZipFile() : StateNode("FsmUnZipFile") {}
    void OnEnter() override;

private:
    Routine UnZipFile();
};

}  // namespace reef
