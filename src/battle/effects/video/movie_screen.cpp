/*
 * Connects a video player to an image through a render texture, and its start and end events to
 * the methods that a derived class supplies.
 */
#include "battle/effects/video/movie_screen.h"

#include "engine/render/render_texture.h"

namespace reef {
namespace {

constexpr int kPictureWidth = 1920, kPictureHeight = 1080;

}  // namespace

void MovieScreen::Describe(Members<MovieScreen>& m) {
    m.Base<Component>();
    m.Field("vp", &MovieScreen::vp);
    m.Field("targetUI", &MovieScreen::targetUI);
    m.Field("btn_skip", &MovieScreen::btn_skip);
    m.Field("finishMovie", &MovieScreen::finishMovie);
    m.Method("PlayFunc", &MovieScreen::PlayFunc);
    m.Method("StopFunc", &MovieScreen::StopFunc);
}

void MovieScreen::OnWake() {
    vp->targetTexture = RenderTexture::Create(kPictureWidth, kPictureHeight);
    vp->started.Add(this, &MovieScreen::OnMovieStarted);
    vp->loopPointReached.Add(this, &MovieScreen::EndReached);
    targetUI->SetTexture(vp->targetTexture);
    targetUI->Object().SetActive(true);
    // The object is active but its image stays off until it is enabled, as PlayMovie does in
    // OnMovieStarted.
    targetUI->SetEnabled(false);
    if (btn_skip) btn_skip->onClick.Add(this, &MovieScreen::StopFunc);
}

void MovieScreen::StopPlayer() {
    // Unhooked first, so that stopping cannot lead back into EndReached through this event.
    vp->loopPointReached.Remove(this, &MovieScreen::EndReached);
    vp->Stop();
}

}  // namespace reef
