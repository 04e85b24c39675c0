/*
 * Picks the clip's address before the base class wakes, plays the clip, and ends in finishMovie.
 * LobbyUI::hasPrepareVideo gates both the skip button and the start: without it, a clip that
 * starts is stopped before the music is touched. The optional holds at either end are delayed
 * calls, each guarded by a flag.
 */
#include "battle/effects/video/play_movie_popup.h"

#include <fmt/core.h>

#include "core/audio/audio.h"
#include "core/global.h"
#include "engine/io/files.h"
#include "lobby/header/lobby_ui.h"
#include "platform/bridge/framework.h"

namespace reef {
namespace {

constexpr float kEndHoldSeconds = 0.3f;

}  // namespace

REEF_COMPONENT(PlayMoviePopup);

void PlayMoviePopup::Describe(Members<PlayMoviePopup>& m) {
    m.Base<MovieScreen>();
    m.Field("videoName", &PlayMoviePopup::videoName);
    m.Field("needWaitTime", &PlayMoviePopup::needWaitTime);
    m.Field("waitTime", &PlayMoviePopup::waitTime);
}

void PlayMoviePopup::OnWake() {
    vp->url = LocateClip();
    vp->skipOnDrop = true;
    MovieScreen::OnWake();
}

std::string PlayMoviePopup::LocateClip() const {
    // The version is part of the path, so a clip cached under another version is not picked up.
    const std::string cached = Files::Inside(Files::DataDir(), Global::cdnVer + "/" + videoName);
    if (Files::Exists(cached)) return cached;
    if (const std::string packed = Sdk().readAssetFile(videoName); !packed.empty()) {
        Files::Write(cached, packed);
        return cached;
    }
    return fmt::format("{0}{1}/{2}/{3}", Global::cdnUrl1, Global::cdnVer, Global::platform, videoName);
}

void PlayMoviePopup::PlayFunc() {
    MovieScreen::PlayFunc();
    if (LobbyUI::hasPrepareVideo) Object().Find("anchor/side/topUI/btn_skip")->SetActive(true);
}

void PlayMoviePopup::OnMovieStarted() {
    if (!LobbyUI::hasPrepareVideo) return vp->Stop();
    targetUI->SetEnabled(true);
    Object().Find("anchor/side/img_bg/img_loading")->SetActive(false);
    Audio::PauseMusic();
    // tempNeed stays set until the hold has run out, so a start reported after that does not pause
    // the clip again.
    if (needWaitTime && tempNeed) {
        vp->Pause();
        CallAfter(waitTime, &PlayMoviePopup::EndStartHold);
    }
}

void PlayMoviePopup::EndStartHold() {
    tempNeed = false;
    vp->Play();
}

void PlayMoviePopup::EndReached() {
    // A clip that is skipped during its start hold must not come back and pause the music again.
    CancelCall(&PlayMoviePopup::EndStartHold);
    Audio::ContinueMusic();
    // The exchange clears the flag as it reads it, so a second end finishes without another hold.
    if (needWaitTime && std::exchange(tempEnd, false)) {
        CallAfter(kEndHoldSeconds, [this] { finishMovie(); });
    } else {
        finishMovie();
    }
    StopPlayer();
}

}  // namespace reef
