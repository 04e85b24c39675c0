/*
 * Runs the base player's layers as tracks, each with a current animation and a queue. SetAnimation
 * and AddAnimation reach Start, which begins the clip and then stores its callback. Queued entries
 * start through StartQueued: at once on an empty track, from Choose when they are due, or from
 * OnClipEnd when the current clip ends.
 */
#include "engine/anim/skeleton_player.h"

#include "engine/anim/clip.h"

namespace reef {

REEF_COMPONENT(SkeletonPlayer);

void SkeletonPlayer::Describe(Members<SkeletonPlayer>& m) {
    m.Base<ClipPlayer>();
    m.Field("onComplete", &SkeletonPlayer::onComplete);
    m.Method("SetAnimation", &SkeletonPlayer::SetAnimation);
    m.Method("AddAnimation", &SkeletonPlayer::AddAnimation);
    m.Method("ClearTrack", &SkeletonPlayer::ClearTrack);
    m.Method("ClearTracks", &SkeletonPlayer::ClearTracks);
}

void SkeletonPlayer::OnWake() {
    for (const std::string& name : play) {
        const Clip* clip = WantClip(name);
        // A track that still has a clip is left alone, so waking again does not restart it.
        if (clip && !Current(clip->layer).clip) Begin(clip->layer, {clip, clip->loop, StartFraction() * clip->length});
    }
}

void SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop, Done done) {
    const Clip* clip = WantClip(name);
    if (!clip) return;
    Start(track, {clip, loop, 0, std::move(done)});
    tracks[track].queue.clear();
}

void SkeletonPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay, Done done) {
    const Clip* clip = WantClip(name);
    if (!clip) return;
    tracks[track].queue.push_back({clip, loop, delay, std::move(done)});
    if (!Current(track).clip) StartQueued(track);
}

void SkeletonPlayer::ClearTrack(int track) {
    Begin(track, {});
    tracks[track] = {};
}

void SkeletonPlayer::ClearTracks() {
    for (int track = 0; track < LayerCount(); ++track) ClearTrack(track);
}

void SkeletonPlayer::Start(int track, Entry entry) {
    Begin(track, {entry.clip, entry.loop, 0, entry.clip->fade});
    tracks[track].done = std::move(entry.done);
}

void SkeletonPlayer::StartQueued(int track) {
    std::deque<Entry>& queue = tracks[track].queue;
    Entry entry = std::move(queue.front());
    queue.pop_front();
    Start(track, std::move(entry));
}

void SkeletonPlayer::Choose() {
    for (const auto& [index, track] : tracks) {
        if (track.queue.empty()) continue;
        const Playback& current = Current(index);
        const float delay = track.queue.front().delay;
        // A delay of 0.5 cuts in once the current clip has run 0.5 seconds. Without a delay the
        // entry waits for a clip that does not loop to finish; OnClipEnd handles the end of a
        // loop.
        if (delay > 0 ? current.time >= delay : !current.loop && NormalizedTime(index) >= 1) StartQueued(index);
    }
}

void SkeletonPlayer::OnClipEnd(int track) {
    const Ref<SkeletonPlayer> self = this;
    const Clip& ended = *Current(track).clip;
    // Copied first, because StartQueued overwrites the track's callback. The next clip starts
    // before the call, so a SetAnimation made inside it has the last word.
    const Done done = tracks[track].done;
    if (!tracks[track].queue.empty() && tracks[track].queue.front().delay <= 0) StartQueued(track);
    done();
    if (self) onComplete.Emit(ended.name);
}

}  // namespace reef
