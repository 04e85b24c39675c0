#pragma once

#include "engine/anim/tween.h"

namespace reef {

/// The clock of a tween: its delay, loops and callbacks. A subclass shows the values.
struct TweenState {
    TweenState(ObjectRef owner, float duration) : owner(owner), duration(duration > 0 ? duration : 0) {}
    virtual ~TweenState() = default;

    /// Hands the tween to the player.
    static Tween Start(std::shared_ptr<TweenState> state);

    bool Live() const { return owner && !killed; }
    /// With the delay and all loops.
    double TotalTime() const;
    /// Shows the state at `time` since the tween's start; a time before the delay's end takes a started tween back.
    void Seek(double time);

    /// Reads the start values.
    virtual void Begin() {}
    /// `time` is within one loop, or negative before it.
    virtual void ShowAt(float time);
    virtual void Show(float /*fraction*/) {}
    /// Prepares for a loop that starts over.
    virtual void Rewind() {}

    ObjectRef owner;
    float duration, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    EaseType ease = EaseType::QuadOut;
    bool relative = false;
    Callback<void()> onUpdate, onComplete;

    double elapsed = 0;
    int64_t loop = 0;
    bool started = false, completed = false, paused = false, killed = false, nested = false;
};

}  // namespace reef
