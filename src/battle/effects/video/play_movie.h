#pragma once

#include "battle/effects/video/movie_screen.h"

namespace reef {

/// Plays a clip from an address or from its template, with two bars that slide in to offer skipping.
class PlayMovie final : public MovieScreen {
public:
    static void Describe(Members<PlayMovie>& m);

    /// Slides the bars in, or out again.
    void OpenSkipBtn();

    /// Both under one parent.
    ObjectRef topSide, bottomSide;
    /// Empty leaves the player's own source.
    std::string url;
    float targetTime = 0.25f;

private:
    void OnWake() override;
    void Update() override;
    void OnMovieStarted() override;
    void EndReached() override;

    bool needOpenSkip = false;
    float moveTime = 0;
};

}  // namespace reef
