/*
 * Adds to the video player a way to swap clips, a widget that shows the texture, and a record of
 * the furthest time reached.
 */
#include "engine/video/media_player.h"

namespace reef {

REEF_COMPONENT(MediaPlayer);

void MediaPlayer::Describe(Members<MediaPlayer>& m) {
    m.Base<VideoPlayer>();
    m.Field("display", &MediaPlayer::display);
    m.Method("OpenMedia", &MediaPlayer::OpenMedia);
}

void MediaPlayer::OpenMedia(const std::string& address) {
    // Without this, Play would go on with the movie or download already held.
    Stop();
    url = address;
    Play();
}

TimeRange MediaPlayer::SeekableTimes() const { return {0, std::isfinite(Duration()) ? Duration() : furthest}; }

void MediaPlayer::LateUpdate() {
    furthest = IsPrepared() ? std::max(furthest, CurrentTime()) : 0;
    if (display && targetTexture) display->SetTexture(targetTexture);
}

}  // namespace reef
