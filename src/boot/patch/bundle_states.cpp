// The ordinary road: from the patch window's first picture through the manifest and the bundles to the game's start.

#include "boot/downloads/res.h"
#include "boot/hot/qhx_manager.h"
#include "boot/patch/fsm_manager.h"
#include "boot/patch/game_support.h"
#include "boot/patch/patch_events.h"
#include "boot/patch/patch_window.h"
#include "boot/patch/states.h"
#include "boot/scenes/game_launcher.h"
#include "core/analytics/bi.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/io/prefs.h"
#include "engine/resources/patch_manager.h"
#include "engine/resources/resource_manager.h"
#include "engine/resources/scene_manager.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

using namespace PatchEventDispatcher;

constexpr int kManifestRetries = 5;
constexpr double kManifestTimeoutSeconds = 30;
constexpr int kFilesAtOnce = 10, kRetriesPerFile = 3;

GroupNames BootGroups() { return {"base", "login", "game"}; }

void GoTo(std::string_view state) { FsmManager::Instance().Transition(state); }

void ReportManifest(std::string_view outcome) {
    BI::Inst().ReportBi(BIEvents::CDN_DOWNLOAD_MANIFEST, {"proj_param01", outcome});
}

PatchManager& CreatePatchManager() {
    if (FsmManager::Instance().SkipCDN) return Modules::Create<PatchManager>(PatchManager::OfflineParameters{});
    return Modules::Create<PatchManager>(
        PatchManager::HostParameters{.clearCacheWhenDirty = false,
                                     .ignoreResourceVersion = true,
                                     .defaultServer = GameSupport::ContentServerAt(Global::cdnUrl1),
                                     .fallbackServer = GameSupport::ContentServerAt(Global::cdnUrl2),
                                     .requiredGroups = BootGroups()});
}

}  // namespace

void FsmPrepare::OnEnter() {
    PatchWindow::Instance->Initialize();
    GoTo("FsmUpdateHost");
}

void FsmSelectLanguage::OnEnter() { Prefs::HasKey("lang") ? GoTo("FsmPatchInit") : SendSelectLanguageMsg(); }

void FsmPatchInit::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::PatchInit);
    Modules::StartRoutine(CreateResourceSystem());
}

Routine FsmPatchInit::CreateResourceSystem() {
    PatchManager& patches = CreatePatchManager();
    // A failure shows in the manifest update that follows.
    const auto initialising = patches.Initialize();
    while (!initialising->IsDone()) co_await NextFrame();
    Modules::Create<ResourceManager>(ResourceManager::Parameters{.bundleServices = patches.BundleServices(),
                                                                 .readingHook = std::make_shared<GameTester>()});
    Modules::Create<PatchDownloaderMgr>();
    GoTo(FsmManager::Instance().SkipCDN ? "FsmStartGame" : "FsmUpdateManifest");
}

void FsmUpdateManifest::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::UpdateManifest);
    Modules::StartRoutine(Download());
}

void FsmUpdateManifest::OnUpdate() {
    if (!_operation || static_cast<int>(_operation->step) == _lastSteps) return;
    _lastSteps = static_cast<int>(_operation->step);
    SendManifestUpdateStepsMsg(_lastSteps);
}

Routine FsmUpdateManifest::Download() {
    ReportManifest("begining");  // as the collector spells it
    const auto operation = _operation = PatchManager::Instance().UpdateManifest(0, kManifestTimeoutSeconds);
    while (!operation->IsDone()) co_await NextFrame();

    if (operation->Succeeded()) {
        ReportManifest("succeed");
        FsmManager::Instance().PatchRequestSucceed = true;
    } else if (++_failedCount <= kManifestRetries) {
        ReportManifest("failed");
        GameLogger::LogWarning(operation->error);
        SendManifestUpdateFailedMsg();
        co_return;
    } else {
        ReportManifest("failedMore");
        GameLogger::LogWarning("Failed to update mainifest multiple times, and go to next node.");
    }
    GoTo("FsmCheckAppUpdate");
}

void FsmCreateDownloader::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::CreateDownloader);
    const auto downloader = PatchManager::Instance().CreateDownloader(BootGroups(), kFilesAtOnce, kRetriesPerFile);
    FsmManager::Instance().AutoDownloader = downloader;
    if (downloader->TotalCount() == 0) {
        GameLogger::Info("Not found update web files.");
        return GoTo("FsmPatchDone");
    }
    GameLogger::InfoFormat("Found update web files : {0}", downloader->TotalCount());
    SendFoundUpdateFilesMsg(downloader->TotalCount(), downloader->TotalBytes());
}

void FsmDownloadWebFiles::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::DownloadWebFiles);
    Modules::StartRoutine(Download());
}

void FsmDownloadWebFiles::OnUpdate() { FsmManager::Instance().AutoDownloader->Update(); }

Routine FsmDownloadWebFiles::Download() {
    const auto downloader = FsmManager::Instance().AutoDownloader;
    downloader->onFileFailed = &SendWebFileDownloadFailedMsg;
    downloader->onProgress = &SendDownloadProgressMsg;
    downloader->Start();
    while (!downloader->IsFinished()) co_await NextFrame();
    if (downloader->State() == DownloadState::Succeed) GoTo("FsmPatchDone");
}

void FsmPatchDone::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::PatchDone);
    SendPatchDoneMsg();
}

void FsmStartGame::OnEnter() {
    if (StartGameServices()) return GameLauncher::LoadScene("login");
    HotMessageBoxMgr::ShowMessageBox("警告", "正式版本请使用Release版本的程序集！", World::Find("main_canvas"),
                                     nullptr);
}

void FsmTrialGame::OnEnter() {
    Modules::Create<SceneManager>();
    Modules::Create<QhxManager>(QhxManager::CreateParameters{});
    World::LoadScene("trial");
}

}  // namespace reef
