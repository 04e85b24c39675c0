#pragma once

#include "battle/effects/video/movie_screen.h"

namespace reef {

/// Plays a promotional clip from the device's cache, else from the app, else from the content network, and pauses the
/// music meanwhile.
class PlayMoviePopup final : public MovieScreen {
public:
    static void Describe(Members<PlayMoviePopup>& m);

    void PlayFunc() override;

    std::string videoName = "maristel.mp4";
    /// Holds the first picture for `waitTime` seconds, and the last one for a moment.
    bool needWaitTime = false;
    float waitTime = 0.3f;

private:
    void OnWake() override;
    void OnMovieStarted() override;
    void EndReached() override;

    std::string LocateClip() const;
    void EndStartHold();

    /// The holds that are still due.
    bool tempNeed = true, tempEnd = true;
};

}  // namespace reef
