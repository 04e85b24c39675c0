/*
 * Times a light that runs round a ring of cells. Chase turns a step count and a curve into a list
 * of waits, and NextStep then calls itself after each wait, passing the steps to OnStep and the
 * last one to OnStop. Derived classes supply those hooks and borrow Flicker and Blink for the
 * look.
 */
#include "ui/prize_boards/light_chase.h"

#include "core/actions/action.h"
#include "engine/widgets/image.h"

namespace reef {

void LightChase::Describe(Members<LightChase>& m) {
    m.Base<Component>();
    REEF_FIELDS(LightChase, imgs, curve1, curve2, times, fromIndex, index);
}

int LightChase::StepCount(int from, int to, int rounds, int cells) {
    if (cells <= 0) return 0;
    // In C++ the remainder of a negative number is not positive, hence the second one: from 10 to
    // 3 on 12 cells, -7 becomes 5.
    const int ahead = ((to - from) % cells + cells) % cells;
    return ahead + rounds * cells;
}

std::vector<float> LightChase::Intervals(int steps, const Curve& curve, float seconds) {
    std::vector<float> intervals;
    float last = 0;
    for (int k = 1; k <= steps; ++k) {
        // The curve gives end times, and a wait is the gap between two: ends at 0.4 and 1.2 s give
        // waits of 0.4 and 0.8.
        const float end = curve.Evaluate(static_cast<float>(k) / static_cast<float>(steps)) * seconds;
        intervals.push_back(end - last);
        last = end;
    }
    return intervals;
}

Image& LightChase::Cell(int cell) const { return *imgs.at(static_cast<size_t>(cell)); }

void LightChase::Chase(int from, int to, int rounds, float seconds, bool again) {
    StopChase();
    const int steps = StepCount(from, to, rounds, CellCount());
    fromIndex = from;
    index = 0;
    if (steps == 0) return;
    times = Intervals(steps, again ? curve2 : curve1, seconds);
    OnChaseStart(steps);
    CallAfter(times.front(), &LightChase::NextStep);
}

void LightChase::StopChase() {
    CancelCall(&LightChase::NextStep);
    times.clear();
}

void LightChase::NextStep() {
    const int steps = static_cast<int>(times.size());
    // The first step lights `from` itself, so 5 steps from cell 10 of 12 light 10, 11, 0, 1 and 2.
    const int cell = (fromIndex + index) % CellCount();
    const int step = index++;
    if (index >= steps) {
        // Cleared before the hook, so that a chase started inside OnStop keeps its own waits.
        times.clear();
        return OnStop(cell);
    }
    OnStep(step, steps, cell, times[static_cast<size_t>(step)]);
    CallAfter(times[static_cast<size_t>(index)], &LightChase::NextStep);
}

void LightChase::Flicker(int cell, float interval) const {
    const float fade = interval * 1.2f + 0.1f;
    Image& image = Cell(cell);
    StopAllActions(image.Object());
    RunAction(image.Object(), GAction::Sequence(GAction::FadeTo(fade, 0), GAction::FadeTo(fade, 1)));
}

void LightChase::Blink(Image& cell, int times, float seconds, Callback<void()> then) {
    StopAllActions(cell.Object());
    std::vector<ActionPtr> fades;
    for (int i = 0; i < times; ++i) {
        fades.push_back(GAction::FadeTo(seconds, 0));
        fades.push_back(GAction::FadeTo(seconds, 1));
    }
    // With 3 times this is the seventh fade, so at 0.2 s each `then` follows after 1.4 s.
    fades.push_back(GAction::FadeTo(seconds, 0));
    if (then) fades.push_back(GAction::CallFunc(std::move(then)));
    RunAction(cell.Object(), GAction::Sequence(fades));
}

}  // namespace reef
