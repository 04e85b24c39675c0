/*
 * Shows the progress of the patch on the boot panel and sends the player's answers back to the
 * state machine. Initialize finds the parts of the panel and subscribes; after that, messages come
 * in through OnHandleEvent, which picks the reaction by their type. Decisions leave through Decide
 * as an EPatchOperation, whether they come from a message box, the update window or a space check
 * that passes by itself. The message box and the component for the boot video live here too, and
 * the latter listens for FoundUpdateFiles on its own.
 */
#include "boot/patch/patch_window.h"

#include "boot/downloads/res.h"
#include "core/analytics/bi.h"
#include "core/logging.h"
#include "engine/io/browser.h"
#include "engine/resources/patch_manager.h"
#include "engine/resources/resource_manager.h"
#include "engine/scene/template.h"
#include "engine/video/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "platform/bridge/framework.h"

namespace reef {
namespace {

using namespace PatchEventMessageDefine;

// Used both as the wait before the update window comes back and as the pause between attempts to
// load it.
constexpr float kUpdateWindowDelaySeconds = 0.5f;
constexpr std::string_view kBootVideo = "video/cgVideo.";

/// Empty for a step that leaves the tip as it is.
std::string_view TipOf(EPatchStates step) {
    switch (step) {
        case EPatchStates::UpdateHost: return "正在同步服务器...";
        case EPatchStates::PatchInit: return "初始化资源系统...";
        case EPatchStates::DownloadPackage: return "正在下载最新游戏内容…";
        case EPatchStates::InstallPackage: return "正在更新至最新版本…";
        case EPatchStates::UpdateManifest: return "正在同步游戏清单...";
        case EPatchStates::CheckAppUpdate: return "正在检测新版本...";
        case EPatchStates::CreateDownloader: return "准备同步游戏内容...";
        case EPatchStates::DownloadWebFiles: return "正在同步游戏内容...";
        case EPatchStates::PatchDone: return "好运在路上！";
        // DownloadZip and UnZipFile end up here.
        default: return {};
    }
}

void Decide(EPatchOperation operation) { FsmManager::Instance().HandleOperation(operation); }

}  // namespace

void PatchWindow::Initialize() {
    _bootRoot = Object().FindDeep("bootLoading");
    _bootRoot->SetActive(true);
    _bootInfoRoot = _bootRoot->Find("bootInfo");
    _bootSliderRoot = _bootRoot->Find("bootSlider");
    _bootSliderRoot->SetActive(false);
    _bootTips = _bootInfoRoot->Find<Text>("tips");
    _bootTips->SetText("");
    _bootSlider = _bootSliderRoot->GetComponent<Slider>();
    // Subscribes last, when the parts that the handlers use without a check have been found. A
    // type added to this list also needs a branch in OnHandleEvent, which throws for a message
    // that it does not know.
    _eventGroup.AddListener<PatchStatesChange, ManifestUpdateSteps, FoundNewApp, FoundUpdateFiles, DownloadApkProgress,
                            DownloadProgress, HostUpdateFailed, ManifestUpdateFailed, ZipFileDownloadFailed,
                            WebFileDownloadFailed, PatchDone>({this, &PatchWindow::OnHandleEvent});
}

void PatchWindow::OnHandleEvent(const EventMessage& message) {
    if (const auto change = message.As<PatchStatesChange>()) {
        OnStep(change->CurrentStates);
    } else if (const auto manifest = message.As<ManifestUpdateSteps>()) {
        BI::Inst().ReportBi(BIEvents::CDN_DOWNLOAD_MANIFEST_STEPS,
                            {"proj_param01", Format("steps{0}", manifest->Steps)});
        _bootTips->SetText(Format("正在同步游戏清单({0})...", manifest->Steps));
    } else if (const auto app = message.As<FoundNewApp>()) {
        GameLogger::InfoFormat("发现了新的APP：{0} URL：{1}", app->ForceInstall, app->InstallURL);
        // Both values are stored before the routine starts: it reads the flag when it sets up the
        // close button, and OnClickUpdate reads the address later.
        _froceUpdate = app->ForceInstall;
        _installURL = app->InstallURL;
        StartRoutine(ShowForceUpdateWindow(false));
    } else if (const auto files = message.As<FoundUpdateFiles>()) {
        OnFoundUpdateFiles(*files);
    } else if (const auto package = message.As<DownloadApkProgress>()) {
        ShowProgress(package->Progress,
                     Format("正在下载最新游戏内容 (共{0}MB) ({1}%)", Res::WholeMegabytes(package->FileTotalSize),
                            ToText(package->Progress * 100, "F1")));
    } else if (const auto bundles = message.As<DownloadProgress>()) {
        const int64_t total = bundles->TotalDownloadSizeBytes;
        // An empty download would divide by zero and leave the slider at NaN.
        ShowProgress(total > 0 ? static_cast<float>(bundles->CurrentDownloadSizeBytes) / static_cast<float>(total) : 0,
                     Format("正在为您下载资源包 (共{0}MB)", Res::WholeMegabytes(total)));
    } else if (message.As<HostUpdateFailed>()) {
        OfferRetry("更新服务器失败，请检查网络状况", "请求游戏版本信息失败，请检查网络后重试。",
                   EPatchOperation::TryUpdateHost);
    } else if (message.As<ManifestUpdateFailed>()) {
        OfferRetry("请求游戏资源清单失败，请检查网络状态", "请求游戏资源清单失败，请检查网络后重试。",
                   EPatchOperation::TryUpdateManifest);
    } else if (message.As<ZipFileDownloadFailed>()) {
        OfferRetry("压缩包下载失败 ", "游戏内容包下载失败，请检查网络后重试。", EPatchOperation::TryDownloadZipFile);
    } else if (const auto file = message.As<WebFileDownloadFailed>()) {
        OfferRetry("文件下载失败 : " + file->Name, "游戏内容下载失败，请检查网络后重试。",
                   EPatchOperation::TryDownloadWebFiles);
    } else if (message.As<PatchDone>()) {
        OnPatchDone();
    } else {
        Fail("not implemented: {}", TypeName(typeid(message)));
    }
}

void PatchWindow::OnStep(EPatchStates step) {
    // The two download steps bring up the slider, and the install step hides it again. Other steps
    // leave it as it is, so it stays visible after the bundles have arrived.
    if (step == EPatchStates::DownloadPackage || step == EPatchStates::DownloadWebFiles)
        _bootSliderRoot->SetActive(true);
    if (step == EPatchStates::InstallPackage) _bootSliderRoot->SetActive(false);
    if (!TipOf(step).empty()) _bootTips->SetText(TipOf(step));
}

void PatchWindow::ShowProgress(float ratio, const std::string& tip) {
    _bootSlider->SetValue(ratio);
    _bootTips->SetText(tip);
}

void PatchWindow::OnFoundUpdateFiles(const FoundUpdateFiles& files) {
    GameLogger::InfoFormat("发现了需要更新的文件：{0}个 大小：{1}MB", files.TotalCount,
                           static_cast<float>(files.TotalSizeBytes) / Res::kMegabyte);
    if (CheckMobileStorageSpaceEnough(files.TotalSizeBytes)) return Decide(EPatchOperation::BeginDownloadWebFiles);
    // The lambda holds a copy of `files`, because the message is gone by the time the button is
    // pressed. Each press repeats the check, and the download begins only when it passes.
    AskForSpace({this, [this, files] { OnFoundUpdateFiles(files); }});
}

void PatchWindow::OnPatchDone() {
    const FsmManager& fsm = FsmManager::Instance();
    // Comes before the space check, so that whatever it has freed by then counts as room. Both
    // conditions are needed: a manifest updated in this run, and the service's permission to
    // clear.
    if (fsm.PatchRequestSucceed && fsm.OpenClearUnused) PatchManager::Instance().ClearUnusedCacheFiles();
    if (CheckMobileStorageSpaceEnough(PatchDownloaderMgr::GetNeedDownloadTotalSize())) {
        return Decide(EPatchOperation::StartGame);
    }
    // A press of the button runs this whole method again, so the space and the need are measured
    // afresh.
    AskForSpace({this, &PatchWindow::OnPatchDone});
}

// `logLine` goes to the log and `text` to the player. Nothing here retries by itself: the
// operation is sent only when the button is pressed.
void PatchWindow::OfferRetry(std::string_view logLine, std::string_view text, EPatchOperation retry) {
    GameLogger::LogError(logLine);
    HotMessageBoxMgr::ShowMessageBox("网络异常", text, Object(), [retry] { Decide(retry); });
}

void PatchWindow::AskForSpace(Callback<void()> checkAgain) {
    HotMessageBoxMgr::ShowMessageBox("存储空间不足", "您的本地存储空间不足，为保证您的游戏体验，请清理后再进行游戏。",
                                     Object(), std::move(checkAgain));
}

// With nothing to fetch, this passes without asking the platform. Otherwise the need must be
// strictly below the free space: with 100 bytes free, 99 pass and 100 do not. Each failed check is
// reported, so pressing the button again without making room reports once more.
bool PatchWindow::CheckMobileStorageSpaceEnough(int64_t neededBytes) {
    if (neededBytes == 0) return true;
    const int64_t freeBytes = Sdk().GetDeviceAvailableSpace();
    // A negative answer stands for an unknown size. It has to pass, or the player of such a device
    // would be asked for space without end.
    if (freeBytes < 0) return true;
    GameLogger::InfoFormat("Mobile free space = {0} Download total bytes = {1}", freeBytes, neededBytes);
    if (neededBytes < freeBytes) return true;
    BI::Inst().ReportBi(BIEvents::SYSTEM_FREE_SPACE_LACK, {"FreeSpace", freeBytes, "NeedSpace", neededBytes});
    return false;
}

// Creates the window on first use and merely shows it again afterwards. The loop ends only when
// the window exists, so the line after it can use `_updateObj` without a check.
Routine PatchWindow::ShowForceUpdateWindow(bool delayed) {
    if (delayed) co_await Seconds(kUpdateWindowDelaySeconds);
    while (!_updateObj) {
        const AssetHandle handle =
            ResourceManager::Instance().LoadAsync<Template>("Assets/UI/Prefab/update/update_main");
        while (!handle.IsDone()) co_await NextFrame();
        _updateObj = handle.Instantiate(Object());
        if (!_updateObj) {
            // Not every frame: a template that fails at once would log a failure a frame and starve the boot panel.
            co_await Seconds(kUpdateWindowDelaySeconds);
            continue;
        }
        // The buttons are wired when the window is created and not each time it is shown;
        // otherwise one click would run its handler several times after the window had come back.
        _updateObj->FindDeep("jump")->GetComponent<Button>()->onClick.Add(this, &PatchWindow::OnClickUpdate);
        const ObjectRef close = _updateObj->FindDeep("close");
        close->GetComponent<Button>()->onClick.Add(this, &PatchWindow::OnClickClose);
        // A forced update hides the close button, which leaves the jump to the install address as
        // the only choice.
        close->SetActive(!_froceUpdate);
    }
    _updateObj->SetActive(true);
}

void PatchWindow::OnClickUpdate() {
    // A player who comes back from the store without the update finds the window again.
    StartRoutine(ShowForceUpdateWindow(true));
    Browser::Open(_installURL);
    // The routine started above shows the window again after half a second. Without its wait it
    // could do so before this line, and the window would then stay hidden.
    _updateObj->SetActive(false);
}

// Declining the update sends the same operation as the retry after a failed file download, so the
// patch goes on with the content.
void PatchWindow::OnClickClose() {
    Decide(EPatchOperation::TryDownloadWebFiles);
    _updateObj->SetActive(false);
}

REEF_COMPONENT(PatchWindow);

void HotMessageBoxMgr::ShowMessageBox(std::string_view title, std::string_view text, ObjectRef parent,
                                      Callback<void()> onButton) {
    const auto layout = Template::Find("ui/boot/bootMessageBox");
    // Throws instead of returning quietly, because the player would otherwise wait with neither a
    // message nor a button. The error carries the text that could not be shown.
    if (!layout) Fail("the boot message box is missing; it would have said: {}", text);
    const ObjectRef box = layout->Instantiate(parent);
    box->Find<Text>("Frame/Title")->SetText(title);
    box->Find<Text>("Frame/Info")->SetText(text);
    const Ref<Button> button = box->Find<Button>("Frame/BtnGreen");
    // The listener below is added in either case, so hiding the button is what keeps an empty
    // callback from being called.
    button->Object().SetActive(static_cast<bool>(onButton));
    button->onClick.Add([box, onButton] {
        // The box goes before the callback runs, since the callback may open the next one at once,
        // as a space check does when it fails again.
        Destroy(box);
        onButton();
    });
}

void VideoPlayerControl::Describe(Members<VideoPlayerControl>& m) { REEF_FIELDS(VideoPlayerControl, Backaground); }

// Calls itself again until the event manager exists, and subscribes only then.
void VideoPlayerControl::OnStart() {
    // The event manager comes with the launcher, which waits for the player's consent.
    if (!EventManager::Exists()) return CallAfter(0, &VideoPlayerControl::OnStart);
    events.AddListener<FoundUpdateFiles>({this, &VideoPlayerControl::Play});
}

// Without a clip nothing changes and the still picture stays. If several are listed, the first one
// is played.
void VideoPlayerControl::Play() {
    const std::vector<std::string> clips = Content::List(kBootVideo);
    if (clips.empty()) return;
    const Ref<VideoPlayer> player = GetComponent<VideoPlayer>();
    player->clip = clips.front();
    // Added before Play is called, so that the signal cannot be missed. The still picture is
    // hidden only in this handler, once the video's texture is on the screen.
    player->prepareCompleted.Add(this, [this, player] {
        const Ref<RawImage> screen = GetComponent<RawImage>();
        screen->SetTexture(player->targetTexture);
        screen->SetAlpha(1);
        Backaground->SetActive(false);
    });
    player->Play();
}

REEF_COMPONENT(VideoPlayerControl);

}  // namespace reef
