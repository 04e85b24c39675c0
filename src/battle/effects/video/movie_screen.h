#pragma once

#include "engine/video/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace reef {

/// What the two movie widgets share: a player that shows in an image from its start on, and a button to skip it.
class MovieScreen : public Component {
public:
    static void Describe(Members<MovieScreen>& m);

    virtual void PlayFunc() { vp->Play(); }
    /// Ends the clip as if it had reached its end.
    void StopFunc() { EndReached(); }

    Ref<VideoPlayer> vp;
    Ref<RawImage> targetUI;
    Ref<Button> btn_skip;
    /// Called when the clip ends or is skipped.
    Callback<void()> finishMovie;

protected:
    void OnWake() override;

    virtual void OnMovieStarted() = 0;
    virtual void EndReached() = 0;

    /// Stops the player and listens no more for its end.
    void StopPlayer();
};

}  // namespace reef
