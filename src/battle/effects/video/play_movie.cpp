/*
 * Plays a clip from an address and slides a pair of bars in or out. The base class reports the
 * start and the end; OpenSkipBtn only sets a direction and a time, and Update moves the bars from
 * these.
 */
#include "battle/effects/video/play_movie.h"

#include "engine/text/date_time.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

constexpr float kAspect = 1.777778f;
constexpr float kBarTravel = 128;

}  // namespace

REEF_COMPONENT(PlayMovie);

void PlayMovie::Describe(Members<PlayMovie>& m) {
    m.Base<MovieScreen>();
    m.Field("topSide", &PlayMovie::topSide);
    m.Field("bottomSide", &PlayMovie::bottomSide);
    m.Field("url", &PlayMovie::url);
    m.Field("targetTime", &PlayMovie::targetTime);
    m.Method("OpenSkipBtn", &PlayMovie::OpenSkipBtn);
}

void PlayMovie::OnWake() {
    // A new address for every showing gets past caches.
    if (!Strings::Trim(url).empty()) vp->url = url + "?t=" + DateTime::Now().Format("yyyyMMddHHmmss");
    MovieScreen::OnWake();
    SceneObject& picture = targetUI->Object();
    // A height of 1080 gives an x of about 1920, one full width at this aspect.
    picture.SetAnchoredPosition({picture.Size().y * kAspect, 0});
}

void PlayMovie::OnMovieStarted() {
    targetUI->SetEnabled(true);
    for (const char* side : {"img_left", "img_right"}) targetUI->Object().Find(side)->SetActive(true);
}

void PlayMovie::EndReached() {
    // The callback runs before the player is stopped, so it must leave this object and its player
    // alive.
    finishMovie();
    StopPlayer();
    topSide->Parent()->SetActive(false);
}

void PlayMovie::OpenSkipBtn() {
    needOpenSkip = !needOpenSkip;
    moveTime = targetTime;
    if (needOpenSkip) topSide->Parent()->SetActive(true);
}

void PlayMovie::Update() {
    if (moveTime <= 0) return;
    const float left = moveTime / targetTime;
    // Opening runs from 128 towards 0 and closing from 0 towards 128: with a quarter of the time
    // left the offset is 32 or 96.
    const float offset = kBarTravel * (needOpenSkip ? left : 1 - left);
    topSide->SetLocalPosition(Vec3(0, offset, 0));
    bottomSide->SetLocalPosition(Vec3(0, -offset, 0));
    moveTime -= Time::Delta();
}

}  // namespace reef
