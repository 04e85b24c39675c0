/*
 * Runs the full-screen loading picture and the small download ring. Sync fetches resource groups
 * through Res; progress comes back through OnProgress and the end through OnFinish, which either
 * fills the bar and calls the caller back, or waits a moment and fetches the same groups again.
 * The groups and the callback are kept as members for that retry. Real progress and the creeping
 * one of UpdateProgress meet in realProgress, where the larger value wins.
 */
#include "boot/downloads/loading.h"

#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/logging.h"
#include "engine/base/random.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr std::array tipsText = {
    "10000倍炮可开启锻造功能~",
    "商城里的免费礼包，每天都能领取",
    "升级炮台可解锁道具奖励",
    "VIP可享有专属炮台",
    "金币破产不要慌，开运福利来帮忙",
    "鸿运金每天可领取4次",
    "10000倍炮捕获黄金鱼，可以掉落锻造水晶",
};
constexpr std::string_view kFinishedText = "加载完毕，祝您游戏愉快";
constexpr float kTipSeconds = 5, kResyncSeconds = 0.5f;
constexpr float kKilobytesPerMegabyte = 1024;

struct Creep {
    float limit, seconds, step;
};
// First to 0.25 in 125 steps of 0.02 seconds, about 2.5 seconds; then on to 0.3 in 100 steps of
// 0.05 seconds, about 5 more. Frame times can stretch both.
constexpr Creep kCreeps[] = {{0.25f, 0.02f, 0.002f}, {0.3f, 0.05f, 0.0005f}};

// The ring's marker starts clear of the ring's beginning.
constexpr float kLeastMarkerRatio = 0.03f;

}  // namespace

void Loading::Describe(Members<Loading>& m) {
    REEF_FIELDS(Loading, bg1, bg2, slider1, slider2, tips1, tips2, detail, percent, particle, particle2);
    m.Method("Sync", &Loading::Sync);
    m.Method("LoadBg", &Loading::LoadBg);
    m.Method("FinishLoading", &Loading::FinishLoading);
}

// On waking, so that a scene's root may call Sync as it starts, whichever of the two starts first.
void Loading::OnWake() {
    // ShowBar places the particles by this width, so it must be known before any progress arrives.
    // It is measured just once.
    sliderWidth = slider1->Object().Size().x;
    detail->SetText("");
    percent->SetText("");
    tips1->SetText(Config::Str("正在加载资源"));
    ChangeTips();
    // The timer waits a full period before its first call, hence the tip set by hand above.
    CallEvery(kTipSeconds, kTipSeconds, &Loading::ChangeTips);
    particle->SetActive(false);
    particle2->SetActive(false);
}

void Loading::ChangeTips() {
    tips = Config::Str(tipsText.at(Random::Range(0, static_cast<int>(tipsText.size()))));
    tips2->SetText(tips);
}

void Loading::LoadBg(std::string_view currentScene, std::string_view nextScene) {
    // An empty next scene counts like the lobby. The direction matters: login to lobby shows the
    // title, lobby to login does not.
    const bool title = (currentScene == "login" && (nextScene.empty() || nextScene == "lobby")) ||
                       (currentScene == "boot" && nextScene == "login");
    bg1->SetActive(title);
    bg2->SetActive(!title);
}

int64_t Loading::FetchGroups() {
    return Res::SyncGroups({this, &Loading::OnProgress}, {this, &Loading::OnFinish}, _groupNames);
}

int64_t Loading::Sync(Callback<void()> onSync, const GroupNames& groups) {
    // Both are stored before the fetch, because with nothing to download OnFinish runs inside
    // FetchGroups and already needs them.
    _groupNames = groups;
    _OnSync = std::move(onSync);
    const Ref<Loading> self = this;
    const int64_t bytes = FetchGroups();
    // The caller's callback may have run by now and removed this component, for instance by
    // changing the scene. After that no member may be touched.
    if (!self) return bytes;
    if (bytes <= 0) {
        tips1->SetText(Config::Str(kFinishedText));
        percent->SetText("");
        return bytes;
    }
    tips1->SetText(Config::Str("正在为您下载更新资源包"));
    totalSize = Res::WholeMegabytes(bytes);
    percent->SetText(Config::StrFormat("共{0}MB", totalSize));
    _beginDownloadTime = Time::UnscaledNow();
    return bytes;
}

void Loading::ShowBar(float progress) {
    slider1->SetValue(progress);
    slider2->SetValue(progress);
    particle->SetAnchoredPosition({sliderWidth * progress, 0});
    particle2->SetAnchoredPosition({sliderWidth * progress, 0});
}

void Loading::OnProgress(float progress) {
    realProgress = std::max(realProgress, progress);
    ShowBar(realProgress);
    // Without a known size the bar still moves, but no percentage is shown. The cast below cuts
    // off decimals: 0.429 reads as 42%.
    if (totalSize <= 0) return;
    percent->SetText(Config::StrFormat("共{0}MB 已加载{1}%", totalSize, static_cast<int>(realProgress * 100)));
}

void Loading::OnFinish(bool success) {
    if (success) {
        FinishLoading();
        // Calls a copy, because the callback may start another Sync, which overwrites _OnSync
        // while it is still running. It comes last, as this component may be gone afterwards.
        Callback<void()>{_OnSync}();
    } else {
        GameLogger::LogWarningFormat("sync failed! groupNames={0}", Strings::Join(_groupNames, ","));
        StartRoutine(ResyncGroups());
    }
}

Routine Loading::ResyncGroups() {
    co_await Seconds(kResyncSeconds);
    // Goes past Sync, so the size, the start time and the callback of the first try stay. OnFinish
    // is handed in again, so failures repeat this until a fetch succeeds.
    FetchGroups();
}

void Loading::FinishLoading() {
    tips1->SetText(Config::Str(kFinishedText));
    ShowBar(1);
    // Only a real download is reported: the seconds since Sync, retries included, and the size in
    // kilobytes worked out from whole megabytes, so 3 MB gives 3072.
    if (totalSize <= 0) return;
    BI::Inst().ReportBi(BIEvents::CDN_DOWNLOAD_INFO,
                        {"proj_param01", static_cast<float>(Time::UnscaledNow() - _beginDownloadTime), "proj_param02",
                         static_cast<float>(totalSize) * kKilobytesPerMegabyte});
}

Routine Loading::UpdateProgress() {
    for (const Creep creep : kCreeps) {
        // Ends early once the real progress is complete. While that is merely ahead, the creep
        // goes on unseen, since OnProgress keeps the larger value.
        while (realProgress < 1 && dummyProgress < creep.limit) {
            co_await Seconds(creep.seconds);
            dummyProgress += creep.step;
            OnProgress(dummyProgress);
        }
    }
}

REEF_COMPONENT(Loading);

void DownloadView::Describe(Members<DownloadView>& m) {
    REEF_FIELDS(DownloadView, download, waiting, progress, end, sizeText);
    m.Method("ShowDownload", &DownloadView::ShowDownload);
    m.Method("ShowWaiting", &DownloadView::ShowWaiting);
    m.Method("SetProgress", &DownloadView::SetProgress);
}

void DownloadView::ShowDownload() {
    download->SetActive(true);
    waiting->SetActive(false);
}

void DownloadView::ShowWaiting(int64_t bytes) {
    download->SetActive(false);
    waiting->SetActive(true);
    if (sizeText) sizeText->SetText(Format("{0}\nMB", Res::WholeMegabytes(bytes)));
}

void DownloadView::SetProgress(float ratio) {
    progress->SetFillAmount(ratio);
    // Half done turns the marker to -180 degrees. Below 0.03 it waits at -10.8 while the fill
    // still follows the true ratio.
    end->SetLocalAngle(std::max(ratio, kLeastMarkerRatio) * -360);
}

REEF_COMPONENT(DownloadView);

}  // namespace reef
