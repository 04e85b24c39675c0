/*
 * Runs the play/pause control of a video with a two-step icon animation and a seek bar. A tap
 * pauses or starts the player at once and begins PopIn; Update then carries the animation through
 * Settle back to Idle, and only there flips isPlaying. Until then isPlaying still holds the state
 * before the tap, and the icon and the bar's direction are read from it.
 */
#include "battle/effects/video/media_view_control.h"

#include <fmt/core.h>

#include "engine/text/date_time.h"

namespace reef {
namespace {

constexpr float kPopSeconds = 0.3f, kSettleSeconds = 0.2f, kPopScale = 1.5f;

std::string ClockText(double time) {
    // Fractions of a second are dropped: 65.9 gives 01:05, and 3725 gives 1:02:05.
    const auto total = static_cast<int64_t>(time);
    const int64_t hours = total / kSecondsPerHour;
    const std::string rest =
        fmt::format("{:02}:{:02}", total % kSecondsPerHour / kSecondsPerMinute, total % kSecondsPerMinute);
    return hours > 0 ? fmt::format("{}:{}", hours, rest) : rest;
}

}  // namespace

REEF_COMPONENT(MediaViewControl);

void MediaViewControl::Describe(Members<MediaViewControl>& m) {
    m.Base<Component>();
    m.Field("MyMediaPlayer", &MediaViewControl::MyMediaPlayer);
    m.Field("BottomBar", &MediaViewControl::BottomBar);
    m.Field("MediaCanvasGroup", &MediaViewControl::MediaCanvasGroup);
    m.Field("PlayImage", &MediaViewControl::PlayImage);
    m.Field("ChangeButton", &MediaViewControl::ChangeButton);
    m.Field("SwitchButton", &MediaViewControl::SwitchButton);
    m.Field("SeekSlider", &MediaViewControl::SeekSlider);
    m.Field("TimeText", &MediaViewControl::TimeText);
    m.Method("InitViewControl", &MediaViewControl::InitViewControl);
    m.Method("ResetViewControlAndPlay", &MediaViewControl::ResetViewControlAndPlay);
}

void MediaViewControl::OnStart() {
    ChangeButton->onClick.Add(this, &MediaViewControl::OnPlayPause);
    // The callback is looked up at each click, so InitViewControl may set it after this has run.
    SwitchButton->onClick.Add(this, [this] { onSwitchChangeCallback(); });
    SeekSlider->onValueChanged.Add(this, &MediaViewControl::OnSeek);
    Reset();
}

void MediaViewControl::InitViewControl(float barHeight, Callback<void()> onSwitch) {
    bottomBarHeight = barHeight;
    onSwitchChangeCallback = std::move(onSwitch);
    RaiseBar(0);
}

void MediaViewControl::ResetViewControlAndPlay() {
    Reset();
    MyMediaPlayer->Play();
}

void MediaViewControl::Reset() {
    isPlaying = true;
    Begin(Step::Idle);
    PlayImage->Object().SetActive(false);
    RaiseBar(0);
}

void MediaViewControl::Begin(Step step) {
    changeStep = step;
    mediaTimer = 0;
}

void MediaViewControl::RaiseBar(float share) {
    // For a bar height of 80, a share of 0 puts the bar at -80, 0.25 at -60 and 1 at 0.
    BottomBar->SetAnchoredPosition({0, Lerp(-bottomBarHeight, 0.f, share)});
}

void MediaViewControl::OnPlayPause() {
    // A tap during the animation is dropped, since isPlaying is not yet up to date then.
    if (changeStep != Step::Idle) return;
    Begin(Step::PopIn);
    PlayImage->Object().SetActive(isPlaying);
    if (isPlaying) {
        MyMediaPlayer->Pause();
        RefreshBar();
    } else {
        MyMediaPlayer->Play();
    }
}

void MediaViewControl::Update() {
    if (changeStep == Step::Idle) return;
    mediaTimer += Time::Delta();
    if (changeStep == Step::PopIn) {
        const float t = Clamp01(mediaTimer / kPopSeconds);
        MediaCanvasGroup->alpha = t;
        MediaCanvasGroup->Object().SetLocalScale(Lerp(1.f, kPopScale, t));
        RaiseBar(isPlaying ? t : 1 - t);
        if (t >= 1) Begin(Step::Settle);
        return;
    }
    // Set before the time check, so the last frame brings the scale to exactly 1.
    MediaCanvasGroup->Object().SetLocalScale(Lerp(kPopScale, 1.f, Clamp01(mediaTimer / kSettleSeconds)));
    if (mediaTimer < kSettleSeconds) return;
    Begin(Step::Idle);
    isPlaying = !isPlaying;
}

void MediaViewControl::OnSeek(float share) {
    const TimeRange timeline = MyMediaPlayer->SeekableTimes();
    // A range that starts at 10 s and lasts 60 s, with a share of 0.5, seeks to 40 s.
    MyMediaPlayer->Seek(timeline.start + timeline.length * share);
    RefreshBar();
}

void MediaViewControl::RefreshBar() {
    if (!MyMediaPlayer || !MyMediaPlayer->IsPrepared()) return;
    const TimeRange timeline = MyMediaPlayer->SeekableTimes();
    const double elapsed = MyMediaPlayer->CurrentTime() - timeline.start;
    TimeText->SetText(fmt::format("{0} / {1}", ClockText(elapsed), ClockText(timeline.length)));
    // Notifying would call OnSeek, which calls this method again. An empty range shows 0 instead
    // of dividing by zero.
    SeekSlider->SetValueWithoutNotify(timeline.length > 0 ? Clamp01(static_cast<float>(elapsed / timeline.length)) : 0);
}

}  // namespace reef
