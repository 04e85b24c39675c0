#pragma once

#include <cstdint>
#include <string>

#include "engine/resources/event_manager.h"

namespace reef {

/// The step that a patch state announces as it is entered.
enum class EPatchStates {
    UpdateHost,
    PatchInit,
    DownloadPackage,
    InstallPackage,
    DownloadZip,
    UnZipFile,
    UpdateManifest,
    CheckAppUpdate,
    CreateDownloader,
    DownloadWebFiles,
    PatchDone,
};

/// What the patch states tell the screen, which they never touch themselves.
namespace PatchEventMessageDefine {

struct PatchStatesChange final : EventMessage {
    EPatchStates CurrentStates{};
};
struct ManifestUpdateSteps final : EventMessage {
    int Steps = 0;
};
struct FoundNewApp final : EventMessage {
    bool ForceInstall = false;
    std::string InstallURL, NewVersion;
};
struct FoundUpdateFiles final : EventMessage {
    int TotalCount = 0;
    int64_t TotalSizeBytes = 0;
};
struct DownloadApkProgress final : EventMessage {
    int64_t FileTotalSize = 0;
    float Progress = 0;
};
struct DownloadProgress final : EventMessage {
    int TotalDownloadCount = 0, CurrentDownloadCount = 0;
    int64_t TotalDownloadSizeBytes = 0, CurrentDownloadSizeBytes = 0;
};
struct WebFileDownloadFailed final : EventMessage {
    std::string Name;
};
struct HostUpdateFailed final : EventMessage {};
struct ManifestUpdateFailed final : EventMessage {};
struct ZipFileDownloadFailed final : EventMessage {};
struct PatchDone final : EventMessage {};
struct SelectLanguage final : EventMessage {};

}  // namespace PatchEventMessageDefine

/// Each message has reached its listeners, and any transition that they ask for has happened, when these return.
namespace PatchEventDispatcher {

void SendSelectLanguageMsg();
void SendPatchStepsChangeMsg(EPatchStates currentStates);
void SendManifestUpdateStepsMsg(int steps);
void SendFoundNewAppMsg(bool forceInstall, const std::string& installURL, const std::string& newVersion);
void SendFoundUpdateFilesMsg(int totalCount, int64_t totalSizeBytes);
void SendDownloadApkProgressMsg(int64_t fileTotalSize, float progress);
void SendDownloadProgressMsg(int totalCount, int doneCount, int64_t totalBytes, int64_t doneBytes);
void SendHostUpdateFailedMsg();
void SendManifestUpdateFailedMsg();
void SendZipFileDownloadFailedMsg();
void SendWebFileDownloadFailedMsg(const std::string& name);
void SendPatchDoneMsg();

}  // namespace PatchEventDispatcher
}  // namespace reef
