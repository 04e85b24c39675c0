#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace reef {

class Image;

/// A light that runs round a ring of cells and slows to a stop on the one that the server chose. The boards differ in
/// what a step and the stop look and sound like; the timing is this class's.
class LightChase : public Component {
public:
    static void Describe(Members<LightChase>& m);

    /// The steps from cell `from` to the stop value `to` (the stop cell is `to` - 1) with `rounds` extra rounds.
    static int StepCount(int from, int to, int rounds, int cells);
    /// The waits before each of `steps` steps, which end at curve(k / steps) x `seconds`.
    static std::vector<float> Intervals(int steps, const Curve& curve, float seconds);

    /// The cells in ring order.
    std::vector<Ref<Image>> imgs;
    /// The timing of a draw's first chase, and of the chases chained to it.
    Curve curve1, curve2;

protected:
    int CellCount() const { return static_cast<int>(imgs.size()); }
    Image& Cell(int cell) const;
    /// Starts a chase, dropping the steps that the last one had left.
    void Chase(int from, int to, int rounds, float seconds, bool again);
    void StopChase();
    /// The lit cell's fades, which run (interval x 1.2 + 0.1) s each way.
    void Flicker(int cell, float interval) const;
    /// Fades to nothing and back, `times` over, in `seconds` each; then to nothing, where it stays.
    static void Blink(Image& cell, int times, float seconds, Callback<void()> then);

    /// Before the first step.
    virtual void OnChaseStart(int steps) = 0;
    /// Step `step` of `steps`, from 0, lights `cell`; the last one does not come here.
    virtual void OnStep(int step, int steps, int cell, float interval) = 0;
    virtual void OnStop(int cell) = 0;

    std::vector<float> times;
    int fromIndex = 0, index = 0;

private:
    void NextStep();
};

}  // namespace reef
