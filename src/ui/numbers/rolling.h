#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace reef {

class Text;

/// Counts a text up in a hundred steps, swelling it a little, and then removes itself.
class UIRollNumber final : public Component {
public:
    /// From the number that the text shows. A lower number is shown at once; a text that is no number stays.
    static void Play(Ref<Text> t, int64_t to);

private:
    void Update() override;
    void Step();
    void Remove();
    /// How much larger than its size the text is now.
    Vec3 Swell() const;

    Ref<Text> t;
    int64_t from = 0, to = 0;
    int stepsDone = 0;
    float elapsed = 0;
    bool counting = true;
    /// The swell that fades away in the settle that began at `settleFrom`.
    Vec3 settling{0};
    float settleFrom = 0;
};

/// A prize pool on the text of its object. It rises in every frame, and never stops at the value that was set; while
/// the game is left alone it shows its climb a few times a second.
class UIRollPool : public Component {
public:
    static void Describe(Members<UIRollPool>& m);

    void Init(int64_t value);
    /// A higher value doubles the pace; a lower one climbs again from 0, in a second.
    virtual void Set(int64_t value);

protected:
    int64_t curr = 0, next = 0;

private:
    void OnStart() override;
    void Update() override;

    Ref<Text> pool;
    int64_t step = 0;
    /// Climbing again from 0.
    bool reset = false;
};

/// The pool on a WorldText. It never starts over.
class UIRollPool3D final : public UIRollPool {
public:
    void Set(int64_t value) override;
};

/// Drives the client's one timed roll, on a plain text and on a multiplier ("x250%"). Starting either restarts the
/// clock and replaces the values of both.
class RollText final : public Component {
public:
    static void InitRollText(float currentGrade, float targetGrade, Ref<Text> text, float rollTime);
    static void InitRollText2(float currentGrade, float targetGrade, Ref<Text> text, float rollTime);

private:
    void Update() override;
};

}  // namespace reef
