/*
 * Builds actions out of other actions: in sequence, side by side, repeated a number of times or
 * without end. Sequence, Spawn and Repeat are intervals whose length comes from their children;
 * their Update maps its own time to a time for the child and calls the child's Update, never its
 * Step. RepeatForever has no length to map, so it steps its child instead. A child must be started
 * before it is updated, and since a child may destroy the object, the target is checked again
 * before further children are touched in Sequence and Spawn.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/actions/action.h"
#include "engine/base/error.h"

namespace reef {
namespace {

const ActionPtr& Required(const ActionPtr& action) {
    if (!action) Fail("a composite action lacks a child");
    return action;
}

/// The bare filler has no clone of its own.
ActionPtr CloneChild(const ActionPtr& child) {
    const ActionPtr clone = child->Clone();
    return clone ? clone : std::make_shared<GAction>();
}

/// Longer lists are nested pairs, ((a, b), c); a single action is paired with a filler.
template <class Pair>
ActionPtr Create(const std::vector<ActionPtr>& values) {
    // Three children become ((a, b), c), so each pair handles just two, and the pair built last is
    // the outermost.
    if (values.empty()) Fail("a composite action needs at least one child");
    ActionPtr group = Required(values[0]);
    if (values.size() == 1) return Pair::CreateWithTwoActions(group, std::make_shared<GAction>());
    for (size_t i = 1; i < values.size(); ++i) group = Pair::CreateWithTwoActions(group, Required(values[i]));
    return group;
}

// Inherits the empty Update, so nothing but time passes.
class GActionDelayTime final : public GActionInterval {
public:
    using GActionInterval::GActionInterval;

    ActionPtr Clone() const override { return DelayTime(duration); }
};

class GActionSequence final : public GActionInterval {
public:
    GActionSequence(const ActionPtr& one, const ActionPtr& two)
        : GActionInterval(one->duration + two->duration), actions{one, two} {}

    static ActionPtr CreateWithTwoActions(const ActionPtr& actionOne, const ActionPtr& actionTwo) {
        return std::make_shared<GActionSequence>(actionOne, actionTwo);
    }

    ActionPtr Clone() const override { return CreateWithTwoActions(CloneChild(actions[0]), CloneChild(actions[1])); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        last = kNone;
        // The duration is never 0 here, as the base stores the least time instead. Two instant
        // children thus give a split of 0, and the second is current from the first update on.
        split = actions[0]->duration / duration;
    }

    // For children of 0.3 and 0.1 seconds the split is 0.75. A time of 0.6 gives the first child
    // 0.6 / 0.75 = 0.8, and 0.9 gives the second (0.9 - 0.75) / 0.25 = 0.6.
    void Update(float t) override {
        const int current = t < split ? 0 : 1;
        // When the time goes back over the split, the second child is first returned to its start
        // state.
        if (current == 0 && last == 1) Leave(*actions[1], 0);
        // A first child that is instant, or that one large step jumps over, was never started. It
        // is started here so that the next line can still bring it to its end.
        if (current == 1 && last == kNone) actions[0]->StartWithTarget(target);
        if (current == 1 && last != 1) Leave(*actions[0], 1);

        GAction& child = *actions[current];
        // An instant child always counts as done, so this keeps it from acting again at later
        // updates. The target check covers a first child that has just destroyed the object.
        if ((current == last && child.IsDone()) || !target) return;
        if (current != last) child.StartWithTarget(target);
        const float start = current == 0 ? 0 : split;
        const float share = current == 0 ? split : 1 - split;
        // An instant second child has a share of 0, as in 1 second followed by a callback, where t
        // = 1 would otherwise give 0 / 0.
        child.Update(share == 0 ? 1 : (t - start) / share);
        last = current;
    }

    // Only the child in play needs stopping; the first was already stopped by Leave when the
    // second took over.
    void Stop() override {
        if (last != kNone) actions[last]->Stop();
        GActionInterval::Stop();
    }

private:
    static constexpr int kNone = -1;

    static void Leave(GAction& child, float time) {
        child.Update(time);
        child.Stop();
    }

    std::array<ActionPtr, 2> actions;
    /// The first child's share of the whole.
    float split = 0;
    int last = kNone;
};

// Both children get the same time, so the shorter one is padded with a delay to the length of the
// longer. With 0.2 and 0.5 seconds, the first becomes a sequence with a delay of 0.3 and ends at
// time 0.4.
class GActionSpawn final : public GActionInterval {
public:
    GActionSpawn(const ActionPtr& first, const ActionPtr& second)
        : GActionInterval(std::max(first->duration, second->duration)),
          one(Padded(first, second->duration)),
          two(Padded(second, first->duration)) {}

    static ActionPtr CreateWithTwoActions(const ActionPtr& actionOne, const ActionPtr& actionTwo) {
        return std::make_shared<GActionSpawn>(actionOne, actionTwo);
    }

    ActionPtr Clone() const override { return CreateWithTwoActions(CloneChild(one), CloneChild(two)); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        one->StartWithTarget(object);
        two->StartWithTarget(object);
    }

    void Update(float t) override {
        one->Update(t);
        // The first child may have destroyed the object, and instant actions dereference their
        // target unchecked.
        if (target) two->Update(t);
    }

    void Stop() override {
        one->Stop();
        two->Stop();
        GActionInterval::Stop();
    }

private:
    static ActionPtr Padded(const ActionPtr& child, float seconds) {
        return child->duration < seconds ? Sequence(child, DelayTime(seconds - child->duration)) : child;
    }

    ActionPtr one, two;
};

class GActionRepeat final : public GActionInterval {
public:
    // Only a direct GActionInstant counts as instant; a sequence of instant actions does not. The
    // members are initialised in the order of their declaration, so actionInstant has to stay
    // declared before times, which reads it.
    GActionRepeat(const ActionPtr& action, uint32_t count)
        : GActionInterval(action->duration * static_cast<float>(count)),
          actionInstant(dynamic_cast<GActionInstant*>(action.get()) != nullptr),
          times(actionInstant && count > 0 ? count - 1 : count),
          innerAction(action) {}

    // Gives back the run that the constructor takes off: an instant action asked for 3 times holds
    // 2, and the clone is asked for 3 again.
    ActionPtr Clone() const override { return Repeat(CloneChild(innerAction), actionInstant ? times + 1 : times); }

    // Counts finished runs instead of elapsed time. This equality relies on total never passing
    // times, which the loop in Update ensures.
    bool IsDone() const override { return total == times; }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        total = 0;
        innerAction->StartWithTarget(object);
    }

    void Update(float t) override {
        // Zero runs count as done at once, yet the child still shows its start state.
        if (times == 0 && !actionInstant) innerAction->Update(0);
        if (IsDone()) return;

        // Runs are counted from the time itself: summed shares round to either side of 1, a run too many or too few.
        const double position = static_cast<double>(t) * times;
        // Taken before the loop, which changes total. With 3 runs and t = 0.5 the position is 1.5:
        // one run ends, the next starts, and its fraction of 0.5 is shown as 0.5 / 3, about 0.17.
        // At t = 0.6 no run ends and the child gets the plain 0.8.
        const bool runEnds = position >= total + 1;
        while (total < times && position >= total + 1) {
            innerAction->Update(1);
            ++total;
            innerAction->Stop();
            if (total < times) innerAction->StartWithTarget(target);
        }
        // An instant child acts at whatever time it is given, so passing it a fraction would add a
        // run.
        if (actionInstant || IsDone()) return;

        // A run's first frame is measured against the whole repeat, so the run opens close to its start state.
        const auto fraction = static_cast<float>(position - total);
        innerAction->Update(runEnds ? fraction / static_cast<float>(times) : fraction);
    }

    void Stop() override {
        innerAction->Stop();
        GActionInterval::Stop();
    }

private:
    bool actionInstant;
    uint32_t times, total = 0;
    ActionPtr innerAction;
};

// The child is driven by its own clock through Step. A composite would call Update, which is empty
// here, and that is why this works only as the outermost action.
class GActionRepeatForever final : public GActionInterval {
public:
    explicit GActionRepeatForever(const ActionPtr& action)
        : GActionInterval(0), innerAction(std::dynamic_pointer_cast<GActionInterval>(action)) {
        // The cast gives null both for an instant action and for a null one, so this check covers
        // the two.
        if (!innerAction) Fail("only an action that takes time can repeat forever");
    }

    ActionPtr Clone() const override { return RepeatForever(innerAction->Clone()); }

    bool IsDone() const override { return false; }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        innerAction->StartWithTarget(object);
    }

    void Step(float dt) override {
        GActionInterval& child = *innerAction;
        child.Step(dt);
        if (!child.IsDone() || !target) return;

        // Carries the surplus into the next run to keep the rhythm. A child of 0.5 seconds at
        // elapsed 1.7 is over by 1.2, which fmod cuts to 0.2; the whole runs in between are
        // skipped, not played.
        float overshoot = child.elapsed - child.duration;
        if (overshoot > child.duration) overshoot = std::fmod(overshoot, child.duration);
        child.StartWithTarget(target);
        // Uses up the first tick, which drops its dt; without it the overshoot would be lost.
        child.Step(0);
        child.Step(overshoot);
    }

private:
    std::shared_ptr<GActionInterval> innerAction;
};

}  // namespace

ActionPtr GAction::DelayTime(float interval) { return std::make_shared<GActionDelayTime>(interval); }
ActionPtr GAction::Sequence(const std::vector<ActionPtr>& actions) { return Create<GActionSequence>(actions); }
ActionPtr GAction::Spawn(const std::vector<ActionPtr>& actions) { return Create<GActionSpawn>(actions); }
// The child is checked here because the constructor reads its duration straight away.
ActionPtr GAction::Repeat(ActionPtr act, uint32_t times) {
    return std::make_shared<GActionRepeat>(Required(act), times);
}
ActionPtr GAction::RepeatForever(ActionPtr act) { return std::make_shared<GActionRepeatForever>(act); }

}  // namespace reef
