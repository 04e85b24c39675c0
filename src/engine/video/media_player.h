#pragma once

#include "engine/video/video_player.h"
#include "engine/widgets/image.h"

namespace reef {

/// A stretch of a clip, in seconds.
struct TimeRange {
    double start = 0, length = 0;
};

/// The player behind a seek bar: a VideoPlayer that shows its pictures itself and knows how far one may seek.
class MediaPlayer final : public VideoPlayer {
public:
    static void Describe(Members<MediaPlayer>& m);

    /// Replaces the clip with the one at a path or web address, and plays it.
    void OpenMedia(const std::string& address);

    /// The whole clip or, when its length is unknown, as much as has been played.
    TimeRange SeekableTimes() const;

    Ref<RawImage> display;

private:
    void LateUpdate() override;

    double furthest = 0;
};

}  // namespace reef
