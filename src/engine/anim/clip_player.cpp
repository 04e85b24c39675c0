/*
 * Keeps a list of the players and steps them in two phases of each frame. The first pass moves the
 * clocks, calls events and ends, lets the subclass choose clips, and writes the pose through the
 * Rig; the second does the last two for players not posed since their latest Begin. Begin replaces
 * a layer's whole state, and may run from inside a callback. Code after a callback must therefore
 * check that the player still exists and that the layer's serial is unchanged.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/rig.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"

namespace reef {

struct ClipPlayer::Internals {
    struct Layer {
        Playback playback;
        const Rig::Bound* bound = nullptr;
        float faded = 0;
        /// Counts the playbacks, to tell when a callback has begun another.
        int serial = 0;
        /// Not yet posed; its clock waits for that.
        bool fresh = false;
        // False until the clock first moves, so that an event at the very start time is not
        // missed.
        bool advanced = false;
        /// Its last pose is written.
        bool settled = true;
    };

    Rig rig;
    // A map's entries stay where they are as others are added, so layers may point into it. The
    // keys are bare pointers; the player's own clips and sets keep the clips alive.
    std::map<const Clip*, Rig::Bound> bound;
    std::vector<Layer> layers;
    // Whether it is in the list of players, and whether a pose has been written since the last
    // Begin.
    bool listed = false, posed = false;
};

namespace {

std::vector<Ref<ClipPlayer>> players;

}  // namespace

// The second pass poses what was started after the first, so that nothing is ever drawn unposed.
const bool ClipPlayer::kJoined = World::Join(World::Phase::Animate, [] { StepAll(true); }) &&
                                 World::Join(World::Phase::Layout, [] { StepAll(false); });

ClipPlayer::ClipPlayer() : internals(std::make_unique<Internals>()) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Members<ClipPlayer>& m) {
    m.Base<Component>();
    m.Field("clips", &ClipPlayer::sets);
    m.Field("clip", &ClipPlayer::ownClips);
    m.Field("play", &ClipPlayer::play);
    m.Field("speed", &ClipPlayer::speed);
    m.Field("unscaled", &ClipPlayer::unscaled);
    m.Field("randomStart", &ClipPlayer::randomStart);
    m.Method("HasState", &ClipPlayer::HasState);
    m.Method("LengthOf", &ClipPlayer::LengthOf);
    // Wrapped because a pointer to a member function does not carry the default layer; the plus
    // makes the lambda a function pointer.
    m.Method(
        "CurrentState", +[](ClipPlayer& self) { return self.CurrentState(); });
}

std::vector<const Clip*> ClipPlayer::AllClips() const {
    std::vector<const Clip*> all;
    for (const ClipPtr& clip : ownClips) all.push_back(clip.get());
    for (const auto& set : sets) {
        for (const ClipPtr& clip : set->clips) {
            // Leaves out a clip hidden by an earlier one of the same name, which FindClip could
            // not return.
            if (FindClip(clip->name) == clip.get()) all.push_back(clip.get());
        }
    }
    return all;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip* clip : AllClips()) names.push_back(clip->name);
    return names;
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    for (const ClipPtr& clip : ownClips) {
        if (clip->name == name) return clip.get();
    }
    for (const auto& set : sets) {
        for (const ClipPtr& clip : set->clips) {
            if (clip->name == name) return clip.get();
        }
    }
    return nullptr;
}

const Clip* ClipPlayer::WantClip(std::string_view name) const {
    const Clip* clip = FindClip(name);
    if (!clip) Log::Warning("{} has no clip '{}'", Object().Path(), name);
    return clip;
}

float ClipPlayer::LengthOf(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

int ClipPlayer::LayerCount() const { return static_cast<int>(internals->layers.size()); }

const ClipPlayer::Playback& ClipPlayer::Current(int layer) const {
    // A layer out of range reads as one that plays nothing, so callers need no check of their own.
    static const Playback kNothing;
    return layer >= 0 && layer < LayerCount() ? internals->layers[layer].playback : kNothing;
}

std::string_view ClipPlayer::CurrentState(int layer) const {
    return Current(layer).clip ? std::string_view(Current(layer).clip->name) : std::string_view();
}

float ClipPlayer::CurrentLength(int layer) const { return Current(layer).clip ? Current(layer).clip->length : 0; }

float ClipPlayer::NormalizedTime(int layer) const {
    return Current(layer).clip ? static_cast<float>(Current(layer).time / CurrentLength(layer)) : 0;
}

float ClipPlayer::StartFraction() const {
    static RandomStream looks(1);  // not the game's stream: what is on show must not change what happens
    return randomStart ? looks.Value() : 0;
}

void ClipPlayer::Begin(int layer, Playback playback) {
    if (layer < 0 || layer >= Clip::kMostLayers) Fail("{} has no layer {}", Object().Path(), layer);
    // Growing the vector moves the layers, so no reference to one may be kept across a call that
    // could begin a clip.
    if (layer >= LayerCount()) internals->layers.resize(layer + 1);
    Internals::Layer& state = internals->layers[layer];
    // The higher serial tells a running Advance that its playback has been replaced. Clearing
    // posed lets the Layout pass show the new clip in this frame.
    state = {.playback = playback, .serial = state.serial + 1, .fresh = true, .settled = false};
    internals->posed = false;
}

void ClipPlayer::OnEnable() {
    // A player stays listed while disabled, and StepAll skips it; without the flag, enabling it
    // again would step it twice a frame.
    if (!std::exchange(internals->listed, true)) players.emplace_back(this);
}

void ClipPlayer::StepAll(bool advance) {
    // Goes by index and reads the size each time, since a callback may enable another player and
    // make the list grow.
    for (size_t i = 0; i < players.size(); ++i) {
        if (i + 4 < players.size()) Prefetch(players[i + 4].Get(), 4);
        if (const ClipPlayer* next = i + 2 < players.size() ? players[i + 2].Get() : nullptr)
            Prefetch(next->internals.get(), 3);
        ClipPlayer* player = players[i].Get();
        if (!player || !player->Running() || (!advance && player->internals->posed)) continue;
        const float seconds = player->unscaled ? Time::UnscaledDelta() : Time::Delta();
        Guard("animation", [&] { player->Step(advance ? seconds * player->speed * player->ambientPace : 0); });
    }
    // Refs to destroyed players are dropped after the loop, as removing them during it would shift
    // the indices.
    if (advance) std::erase(players, nullptr);
}

void ClipPlayer::Step(float seconds) {
    // An event, an end or a choice may destroy the player, so this reference is tested before
    // members are touched again. With no seconds to pass, it still chooses and poses.
    const Ref<ClipPlayer> self = this;
    for (int layer = 0; seconds > 0 && self && layer < LayerCount(); ++layer) Advance(layer, seconds);
    if (self) Choose();
    if (self && Running()) Pose();
}

void ClipPlayer::Advance(int layer, float seconds) {
    Internals::Layer& state = internals->layers[layer];
    if (state.fresh) return;
    state.faded += seconds;
    // A copy, because a callback may begin another clip and overwrite the layer.
    const Playback before = state.playback;
    if (!before.clip) return;
    const double length = before.clip->length;
    const double now = state.playback.time += seconds;
    const bool first = !std::exchange(state.advanced, true);
    // Past its end, a clip that does not loop keeps counting time but has nothing more to report.
    // The test for the first step lets one that starts at its end still report it.
    if (!before.loop && !first && before.time >= length) return;
    // Most frames of most clips reach neither an event nor the end of a lap.
    const double lastLap = before.loop ? std::floor(now / length) : 0;
    if (before.clip->events.empty() && now < length * (lastLap + 1) &&
        (!before.loop || std::floor(before.time / length) == lastLap))
        return;

    const auto goesOn = [this, self = Ref<ClipPlayer>(this), layer, serial = state.serial] {
        return self && internals->layers[layer].serial == serial;
    };
    // A frame that spans whole loops reports only the last two.
    const double firstLap = before.loop ? std::max(std::floor(before.time / length), lastLap - 1) : 0;
    // A 2 second loop going from 3.9 to 4.1 covers laps 1 and 2: the late events of lap 1, its end
    // at 4, then the events of lap 2 up to 4.1.
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : before.clip->events) {
            const double at = lap * length + event.time;
            // An event counts when it lies after the old time and up to the new one, so one that
            // falls exactly on a step is called in that step and not in the next.
            if (at > now || at < before.time || (at == before.time && !first)) continue;
            Guard("clip event", [&] {
                const Ref<Component> receiver = Object().GetComponent(event.className);
                if (!receiver) Fail("{} has no {} to call", Object().Path(), event.className);
                Described::Of(*receiver).Call(event.method, event.arguments);
            });
            if (!goesOn()) return;
        }
        if (now >= (lap + 1) * length) OnClipEnd(layer);
        if (!goesOn()) return;
    }
}

void ClipPlayer::Pose() {
    Rig& rig = internals->rig;
    auto& layers = internals->layers;
    internals->posed = true;
    // From the top down, so that a lower layer takes over a property in the frame in which a higher one lets it go.
    bool released = false;
    for (int layer = LayerCount() - 1; layer >= 0; --layer) {
        Internals::Layer& state = layers[layer];
        const auto [clip, loop, time, fade] = state.playback;
        // A settled layer costs nothing until a layer above it releases its properties; then it
        // must write again to take them over.
        if (state.settled && !released) continue;
        if (std::exchange(state.fresh, false)) {
            rig.Release(layer);
            released = true;
        }
        if (clip && !state.bound) {
            const auto isThis = [&](const ClipPtr& own) { return own.get() == state.playback.clip; };
            // Binding is done once for each clip on this player; playing it again finds the
            // earlier result.
            const auto [entry, added] = internals->bound.try_emplace(clip);
            if (added)
                entry->second = rig.Bind(*clip, Object(), std::none_of(ownClips.begin(), ownClips.end(), isThis));
            state.bound = &entry->second;
        }
        // A clip that does not loop is held at its last moment, though its clock runs on.
        if (clip) rig.Sample(layer, *clip, *state.bound, loop ? time : std::min<double>(time, clip->length), loop);
        // A fade of 0 takes the first branch, which also avoids dividing by it. With a fade of
        // 0.2, 0.05 seconds in gives 0.25.
        const float blend = state.faded >= fade ? 1 : state.faded / fade;
        // This frame's write still follows; the layer is skipped from the next one. A loop never
        // settles.
        state.settled = blend >= 1 && (!clip || (!loop && time >= clip->length));
        rig.Write(layer, blend);
    }
}

}  // namespace reef
