#pragma once

#include <deque>
#include <map>

#include "engine/anim/clip_player.h"
#include "engine/base/signal.h"

namespace reef {

/// Plays the clips of a cut-out figure on numbered tracks, each with a queue. The caller says what loops, and the
/// figure carries on where it was when its object is activated again. An animation that it lacks is a warning.
class SkeletonPlayer final : public ClipPlayer {
public:
    using Done = Callback<void()>;

    static void Describe(Members<SkeletonPlayer>& m);

    /// Replaces what the track plays and has queued. `done` is called at the animation's end, or at that of each loop.
    void SetAnimation(int track, std::string_view name, bool loop, Done done = {});
    /// Queues it `delay` seconds after the start of the one before, or, for no delay, at that one's next end.
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0, Done done = {});
    /// Takes the track's parts back to rest.
    void ClearTrack(int track);
    void ClearTracks();

    /// With the name of an animation that has reached its end, or that of a loop.
    Signal<std::string> onComplete;

private:
    struct Entry {
        const Clip* clip;
        bool loop;
        float delay;
        Done done;
    };
    struct Track {
        Done done;
        std::deque<Entry> queue;
    };

    void OnWake() override;
    void Choose() override;
    void OnClipEnd(int track) override;
    void Start(int track, Entry entry);
    void StartQueued(int track);

    std::map<int, Track> tracks;
};

}  // namespace reef
