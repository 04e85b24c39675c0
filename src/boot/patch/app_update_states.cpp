// The side road of a newer program: through the app store, or as a package that is downloaded and installed.

#include <algorithm>
#include <limits>

#include "boot/patch/fsm_manager.h"
#include "boot/patch/patch_events.h"
#include "boot/patch/states.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/io/files.h"
#include "engine/resources/patch_manager.h"
#include "engine/text/strings.h"
#include "platform/bridge/framework.h"

namespace reef {
namespace {

using namespace PatchEventDispatcher;

constexpr size_t kFewestComponents = 2, kMostComponents = 4;
constexpr double kPackageTimeoutSeconds = 60;

/// As lists, versions compare rightly: one that ends sooner is the older.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> version;
    for (const std::string& component : Strings::Split(text, '.')) {
        const int number = Strings::TryParseInt(component).value_or(-1);
        if (number < 0) return std::nullopt;
        version.push_back(number);
    }
    if (version.size() < kFewestComponents || version.size() > kMostComponents) return std::nullopt;
    return version;
}

std::string LastPathSegment(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    return std::string(url.substr(url.rfind('/') + 1));
}

void RefusePackage(std::string_view reason) {
    GameLogger::LogWarningFormat("The app package is not installed: {0}", reason);
    SendWebFileDownloadFailedMsg("package");
}

}  // namespace

void FsmCheckAppUpdate::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::CheckAppUpdate);
    FsmManager& fsm = FsmManager::Instance();
    const bool need = CheckAppVersion();
    if (fsm.FoundNewApp && need) return SendFoundNewAppMsg(fsm.ForceInstall, fsm.AppURL, "");
    fsm.Transition(fsm.FoundNewPackage && need ? "FsmDownloadPackage" : "FsmCreateDownloader");
}

std::string FsmCheckAppUpdate::GetClientIDGameVersion() {
    const auto fields = Strings::Split(Global::clientId, '_');
    return fields.size() > 1 ? fields[1] : "";
}

bool FsmCheckAppUpdate::CheckAppVersion() {
    const FsmManager& fsm = FsmManager::Instance();
    const auto own = ParseVersion(GetClientIDGameVersion()), least = ParseVersion(fsm.AppMinGameVersion);
    if (own && least && *own >= *least) return false;
    const auto leastResources = Strings::TryParseInt(fsm.AppMinResVersion);
    return !leastResources || PatchManager::Instance().ResourceVersion() < *leastResources;
}

void FsmDownloadPackage::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::DownloadPackage);
    FsmManager& fsm = FsmManager::Instance();
    const std::string name = LastPathSegment(fsm.PackageURL);
    if (!Files::IsPlainName(name)) return RefusePackage("its address names no file");

    const std::string folder = PatchManager::SandboxRoot() + "/package";
    Files::MakeFolders(folder);
    _downloader.emplace(fsm.PackageURL, Files::Inside(folder, name), fsm.PackageCRC);
    _downloader->Send(std::numeric_limits<int>::max(), kPackageTimeoutSeconds);
    fsm.PackageInstallPath = "Sandbox/package/" + name;
}

void FsmDownloadPackage::OnUpdate() {
    if (!_downloader) return;
    _downloader->Update();
    SendDownloadApkProgressMsg(_downloader->TotalSize(), _downloader->Progress());
    if (!_downloader->IsDone()) return;
    const bool verified = _downloader->State() == DownloadState::Succeed;
    const std::string error = _downloader->Error();
    _downloader.reset();
    verified ? FsmManager::Instance().Transition("FsmInstallPackage") : RefusePackage(error);
}

void FsmInstallPackage::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::InstallPackage);
    Sdk().InstallApk(FsmManager::Instance().PackageInstallPath);
}

}  // namespace reef
