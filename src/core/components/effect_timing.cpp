// Components that templates carry and code never names.

#include "engine/scene/component.h"

namespace reef {

/// Shows short-lived copies of its object at intervals.
class Repeat final : public Component {
public:
    static void Describe(Members<Repeat>& m) {
        m.Base<Component>();
        m.Field("RepeatForever", &Repeat::repeatForever);
        m.Field("RepeatTime", &Repeat::repeatTime);
        m.Field("InvokeTime", &Repeat::invokeTime);
        m.Field("StartDelayTime", &Repeat::startDelayTime);
        m.Field("DestoryTime", &Repeat::destroyTime);
    }

private:
    void OnStart() override {
        CallAfter(startDelayTime, repeatForever ? &Repeat::ForeverStep : &Repeat::CountedStep);
        Object().SetActive(false);
    }

    void CountedStep() {
        if (repatCounter >= repeatTime) return;
        ++repatCounter;
        ShowCopy();
    }

    /// Despite the flag's name this adds a single copy to the counted ones.
    void ForeverStep() { ShowCopy(); }

    void ShowCopy() {
        // Shown before it is copied, so that the first copy of the forever step is seen like the others.
        Object().SetActive(true);
        const ObjectRef copy = Clone(Object(), Object().Parent());
        copy->GetComponent<Repeat>()->SetEnabled(false);
        Destroy(copy, destroyTime);
        CallAfter(invokeTime, &Repeat::CountedStep);
    }

    bool repeatForever = false;
    int repeatTime = 4, repatCounter = 0;
    float invokeTime = 1, startDelayTime = 0, destroyTime = 1;
};
REEF_COMPONENT(Repeat);

/// Hides its object at the start and shows it later.
class Delay final : public Component {
public:
    static void Describe(Members<Delay>& m) {
        m.Base<Component>();
        m.Field("delayTime", &Delay::delayTime);
    }

private:
    void OnStart() override {
        Object().SetActive(false);
        CallAfter(delayTime, [this] { Object().SetActive(true); });
    }

    float delayTime = 1;
};
REEF_COMPONENT(Delay);

/// Markers, found by their class names.
class SyncOne final : public Component {};
REEF_COMPONENT(SyncOne);
class SyncMore final : public Component {};
REEF_COMPONENT(SyncMore);

}  // namespace reef
