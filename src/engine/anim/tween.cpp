/*
 * Runs tweens and sequences once a frame. TweenState::Start puts a state in the shared list, Step
 * advances its clock, and Seek turns the time into a loop and a position for ShowAt. A sequence is
 * itself a tween whose ShowAt seeks its children, so they leave the list and follow its clock.
 * Handles change the shared state directly, so settings chained before the first Step apply from
 * the beginning.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/tween_state.h"
#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

struct SequenceState final : TweenState {
    struct Entry {
        float start;
        StatePtr tween;
    };

    explicit SequenceState(ObjectRef owner) : TweenState(owner, 0) {}

    void Insert(float start, StatePtr tween) {
        // A tween can have one parent at most, and a sequence that has begun takes no more
        // children. Endless tweens are refused because the sequence's duration must stay finite.
        if (!tween || tween.get() == this || tween->nested || started) Fail("this tween cannot join this sequence");
        if (tween->loops < 0) Fail("an endless tween cannot be part of a sequence");
        tween->nested = true;
        duration = std::max(duration, End(start, *tween));
        // Goes in before the first later start, so children with equal starts keep the order in
        // which they were added.
        const auto later =
            std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.start > start; });
        entries.insert(later, {start, std::move(tween)});
    }

    // Going forwards, children are shown by start time; going back, in reverse, so that where two
    // change the same value the earliest one writes last and its start value stands. Children not
    // yet reached are skipped going forwards, as are finished ones that have already completed.
    void ShowAt(float time) override {
        const bool forwards = time >= shown;
        shown = time;
        for (size_t i = 0; i < entries.size() && Live(); ++i) {
            const auto& [start, tween] = entries[forwards ? i : entries.size() - 1 - i];
            const bool past = time >= End(start, *tween);
            if (!tween->Live() || (forwards && time < start) || (past && tween->completed)) continue;
            tween->Seek(past ? tween->TotalTime() : time - start);
        }
    }

    // No child starts before 0, so -1 takes each started one back to its beginning and clears its
    // completed flag, which lets its callback run again in the next loop.
    void Rewind() override { ShowAt(-1); }

    static float End(float start, const TweenState& tween) { return start + static_cast<float>(tween.TotalTime()); }

    /// By start time.
    std::vector<Entry> entries;
    // Join places tweens at `lastStart`. `shown` begins below 0 so that the first ShowAt counts as
    // forwards.
    float lastStart = 0, shown = -1;
};

SequenceState& AsSequence(const StatePtr& state) {
    auto* sequence = dynamic_cast<SequenceState*>(state.get());
    if (!sequence) Fail("this tween is no sequence");
    return *sequence;
}

std::vector<StatePtr> playing;

void Step() {
    // Goes by index because a callback may start tweens and so grow the list; those are reached in
    // the same pass. The reference stays good, since the state itself does not move.
    for (size_t i = 0; i < playing.size(); ++i) {
        TweenState& tween = *playing[i];
        if (!tween.Live() || tween.paused || tween.nested) continue;
        tween.elapsed += Time::Delta();
        if (!Guard("tween", [&] { tween.Seek(tween.elapsed); }) || tween.completed) tween.killed = true;
    }
    std::erase_if(playing, [](const StatePtr& tween) {
        // The sequence holds its children from here on, so dropping them from this list does not
        // end them.
        if (tween->nested) return true;
        if (tween->Live()) return false;
        tween->onUpdate = tween->onComplete = nullptr;  // they may hold the tween's own handle
        return true;
    });
}

[[maybe_unused]] const bool kJoined = World::Join(World::Phase::Animate, &Step);

void MarkOwned(ObjectRef owner, bool TweenState::*flag, bool value) {
    // Children are passed over because they move only when their sequence seeks them.
    for (const StatePtr& tween : playing) {
        if (tween->owner == owner && !tween->nested) (*tween).*flag = value;
    }
}

template <class T>
Tween With(const StatePtr& state, T TweenState::*field, T value) {
    if (state) (*state).*field = std::move(value);
    return Tween(state);
}

}  // namespace

Tween TweenState::Start(StatePtr state) {
    if (!state->owner) Fail("a tween needs a live owner");
    playing.push_back(state);
    return Tween(std::move(state));
}

double TweenState::TotalTime() const {
    // The delay counts once, not for each loop: a delay of 1 and 3 loops of 2 seconds make 7.
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * loops;
}

void TweenState::ShowAt(float time) {
    // A tween without duration shows its end at once; dividing by it would give no usable
    // fraction.
    const float t = time < 0 ? 0 : duration > 0 ? time / duration : 1;
    Show(Eased(ease, t));
}

void TweenState::Seek(double time) {
    if (time < delay) {
        if (started) ShowAt(-1);
        completed = false;
        loop = 0;
        return;
    }
    if (!std::exchange(started, true)) Begin();

    const bool finished = time >= TotalTime();
    const double played = time - delay;
    // With a delay of 1 and 3 loops of 2 seconds, time 6 gives 5 played, loop 2 and 1 second into
    // it. At the end the index stays on the last loop instead of running one past it.
    const int64_t current = finished ? loops - 1 : duration > 0 ? static_cast<int64_t>(played / duration) : 0;
    const auto show = [this](float inLoop) {
        ShowAt(loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - inLoop : inLoop);
    };
    // The loop being left is shown to its end first, while `loop` still has its old index, so a
    // Yoyo loop ends on the right side and a sequence's children reach their ends before a rewind.
    if (current > loop) {
        show(duration);
        if (loopType == LoopType::Restart) Rewind();
    }
    loop = current;
    // Showing a value or calling back may kill the tween or its owner, so Live is asked again
    // before each step.
    if (Live()) show(finished ? duration : static_cast<float>(played - static_cast<double>(current) * duration));
    if (Live()) onUpdate();
    const bool justFinished = finished && !completed;
    // Set before the callback, which therefore sees an inactive tween and cannot set itself off
    // again by calling Complete.
    completed = finished;
    if (justFinished && Live()) onComplete();
}

Tween Tween::Ease(EaseType ease) const { return With(state, &TweenState::ease, ease); }
Tween Tween::Delay(float seconds) const { return With(state, &TweenState::delay, std::max(seconds, 0.f)); }
Tween Tween::Relative() const { return With(state, &TweenState::relative, true); }
Tween Tween::OnUpdate(Callback<void()> call) const { return With(state, &TweenState::onUpdate, std::move(call)); }
Tween Tween::OnComplete(Callback<void()> call) const { return With(state, &TweenState::onComplete, std::move(call)); }

Tween Tween::Loops(int count, LoopType type) const {
    With(state, &TweenState::loopType, type);
    return With(state, &TweenState::loops, count == 0 ? 1 : count);
}

Tween Tween::Append(const Tween& next) const {
    SequenceState& sequence = AsSequence(state);
    // The end so far becomes the start of the next tween, and later Joins share it until another
    // Append.
    sequence.lastStart = sequence.duration;
    return Join(next);
}

Tween Tween::Join(const Tween& other) const { return Insert(AsSequence(state).lastStart, other); }

Tween Tween::Insert(float seconds, const Tween& other) const {
    AsSequence(state).Insert(std::max(seconds, 0.f), other.state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // A plain TweenState shows nothing, so it only adds its length to the sequence.
    return Append(Tween(std::make_shared<TweenState>(AsSequence(state).owner, seconds)));
}

Tween Tween::AppendCallback(Callback<void()> call) const {
    return Append(Tween(std::make_shared<TweenState>(AsSequence(state).owner, 0.f)).OnComplete(std::move(call)));
}

void Tween::Kill() const { With(state, &TweenState::killed, true); }
void Tween::Pause() const { With(state, &TweenState::paused, true); }
void Tween::Play() const { With(state, &TweenState::paused, false); }
bool Tween::IsActive() const { return state && state->Live() && !state->completed; }

void Tween::Complete() const {
    const Tween held = *this;  // a callback may overwrite this handle
    // An endless tween has no end to jump to and is just killed, where it stands.
    if (IsActive() && state->loops >= 0) held.state->Seek(state->TotalTime());
    held.Kill();
}

void Tween::Describe(Members<Tween>& m) {
    m.Method("Ease", &Tween::Ease);
    m.Method("Delay", &Tween::Delay);
    m.Method(
        "Loops", +[](Tween& self, int count) { return self.Loops(count); });
    m.Method("Loops", &Tween::Loops);
    m.Method("Relative", &Tween::Relative);
    m.Method("OnComplete", &Tween::OnComplete);
    m.Method("Append", &Tween::Append);
    m.Method("Join", &Tween::Join);
    m.Method("Insert", &Tween::Insert);
    m.Method("AppendInterval", &Tween::AppendInterval);
    m.Method("AppendCallback", &Tween::AppendCallback);
    m.Method("Kill", &Tween::Kill);
    m.Method("Complete", &Tween::Complete);
    m.Method("IsActive", &Tween::IsActive);
}

Tween Tweens::Sequence(ObjectRef owner) { return TweenState::Start(std::make_shared<SequenceState>(owner)); }
void Tweens::Kill(ObjectRef owner) { MarkOwned(owner, &TweenState::killed, true); }
void Tweens::Pause(ObjectRef owner) { MarkOwned(owner, &TweenState::paused, true); }
void Tweens::Play(ObjectRef owner) { MarkOwned(owner, &TweenState::paused, false); }

size_t Tweens::PlayingCount() {
    return std::ranges::count_if(playing, [](const StatePtr& tween) { return tween->Live() && !tween->nested; });
}

}  // namespace reef
