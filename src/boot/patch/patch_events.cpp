/*
 * Turns what the patch states announce into message objects and sends them through the event
 * manager. Messages without fields are sent directly, while the others go through the Send
 * template, which creates one, has a lambda fill it and passes it on. The messages are temporaries
 * or locals that end with the call, so a listener that needs the content later must copy it.
 */
#include "boot/patch/patch_events.h"

namespace reef::PatchEventDispatcher {
namespace {

using namespace PatchEventMessageDefine;

// The caller names Message and the compiler deduces Fill. A field that the filler skips keeps its
// default from the header.
template <class Message, class Fill>
void Send(Fill fill) {
    Message message;
    fill(message);
    EventManager::Instance().Send(message);
}

}  // namespace

void SendSelectLanguageMsg() { EventManager::Instance().Send(SelectLanguage()); }
void SendHostUpdateFailedMsg() { EventManager::Instance().Send(HostUpdateFailed()); }
void SendManifestUpdateFailedMsg() { EventManager::Instance().Send(ManifestUpdateFailed()); }
void SendZipFileDownloadFailedMsg() { EventManager::Instance().Send(ZipFileDownloadFailed()); }
void SendPatchDoneMsg() { EventManager::Instance().Send(PatchDone()); }

void SendPatchStepsChangeMsg(EPatchStates currentStates) {
    // Capturing by reference is enough, here and below, because Send runs the filler before it
    // returns.
    Send<PatchStatesChange>([&](auto& message) { message.CurrentStates = currentStates; });
}

void SendManifestUpdateStepsMsg(int steps) {
    Send<ManifestUpdateSteps>([&](auto& message) { message.Steps = steps; });
}

void SendFoundNewAppMsg(bool forceInstall, const std::string& installURL, const std::string& newVersion) {
    Send<FoundNewApp>([&](auto& message) {
        message.ForceInstall = forceInstall;
        message.InstallURL = installURL;
        message.NewVersion = newVersion;
    });
}

void SendFoundUpdateFilesMsg(int totalCount, int64_t totalSizeBytes) {
    Send<FoundUpdateFiles>([&](auto& message) {
        message.TotalCount = totalCount;
        message.TotalSizeBytes = totalSizeBytes;
    });
}

// `progress` is a ratio, not a percentage: the patch window shows 0.25 as 25.0%.
void SendDownloadApkProgressMsg(int64_t fileTotalSize, float progress) {
    Send<DownloadApkProgress>([&](auto& message) {
        message.FileTotalSize = fileTotalSize;
        message.Progress = progress;
    });
}

// The patch window takes its ratio from the byte values: 30 done of 120 puts the slider at 0.25.
void SendDownloadProgressMsg(int totalCount, int doneCount, int64_t totalBytes, int64_t doneBytes) {
    Send<DownloadProgress>([&](auto& message) {
        message.TotalDownloadCount = totalCount;
        message.CurrentDownloadCount = doneCount;
        message.TotalDownloadSizeBytes = totalBytes;
        message.CurrentDownloadSizeBytes = doneBytes;
    });
}

void SendWebFileDownloadFailedMsg(const std::string& name) {
    Send<WebFileDownloadFailed>([&](auto& message) { message.Name = name; });
}

}  // namespace reef::PatchEventDispatcher
