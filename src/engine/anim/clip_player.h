#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

struct Clip;
struct ClipSet;

/// What Animator and SkeletonPlayer share: a set of clips, of which each layer plays one at a time. A higher layer wins
/// a property. Poses are written once a frame, after the updates; a disabled player holds its pose.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;
    static void Describe(Members<ClipPlayer>& m);

    bool HasState(std::string_view name) const { return FindClip(name) != nullptr; }
    /// In their order: its own, then those of its sets.
    std::vector<std::string> ClipNames() const;
    /// The seconds of a clip; 0 when there is none.
    float LengthOf(std::string_view name) const;

    /// Empty, or 0, for a layer that plays nothing.
    std::string_view CurrentState(int layer = 0) const;
    float CurrentLength(int layer = 0) const;
    /// 1 at the end of the clip; it counts on through loops.
    float NormalizedTime(int layer = 0) const;

    /// Not negative; 0 holds the pose.
    float speed = 1;
    bool unscaled = false;
    /// Multiplies `speed`: an Ambient above it sets it as the decoration rests and wakes.
    float ambientPace = 1;

protected:
    struct Playback {
        const Clip* clip = nullptr;
        bool loop = false;
        double time = 0;
        float fade = 0;
    };

    /// Its own clips come before those of its sets.
    std::vector<const Clip*> AllClips() const;
    const Clip* FindClip(std::string_view name) const;
    /// As FindClip, with a warning when there is none.
    const Clip* WantClip(std::string_view name) const;

    /// A playback without a clip takes the layer back to rest.
    void Begin(int layer, Playback playback);
    const Playback& Current(int layer) const;
    int LayerCount() const;
    /// Where the clips of `play` start, as a fraction of their length.
    float StartFraction() const;

    /// Before each pose, for the rules that choose clips.
    virtual void Choose() {}
    /// The layer's clip has reached its end, or that of a loop.
    virtual void OnClipEnd(int layer) = 0;

    void OnEnable() override;

    /// The clips that start by themselves.
    std::vector<std::string> play;

private:
    struct Internals;

    static const bool kJoined;
    static void StepAll(bool advance);
    void Step(float seconds);
    void Advance(int layer, float seconds);
    void Pose();

    std::vector<std::shared_ptr<const ClipSet>> sets;
    std::vector<std::shared_ptr<const Clip>> ownClips;
    bool randomStart = false;
    std::unique_ptr<Internals> internals;
};

}  // namespace reef
