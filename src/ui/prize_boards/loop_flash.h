#pragma once

#include <vector>

#include "ui/prize_boards/light_chase.h"

namespace reef {

/// The light chase of the lucky draws: each stop of a draw blinks and stays marked, and the later stops follow as
/// short chases.
class LoopFlash : public LightChase {
public:
    static void Describe(Members<LoopFlash>& m);

    /// Stops at the cells of `order`, counted from 0, starting from cell 1; `cb` follows the last.
    void Run(const std::vector<int>& order, Callback<void()> cb);
    /// One chase from cell `from` to the stop value `to` (stop cell + 1) with `totalLoop` extra rounds.
    void Run(int from, int to, int totalLoop, float totalSeconds, bool again);
    void Reset();

    /// Extra rounds and seconds of a draw's first chase.
    int loop = 2;
    float seconds = 4;
    std::vector<int> flips;  ///< cells already stopped on in this draw
    int lastIndex = 0;       ///< the previous stop value
    std::vector<int> list;   ///< the stops still to come
    Callback<void()> cb;

private:
    static constexpr float kChainedStepSeconds = 0.04f;

    bool Flipped(int cell) const;
    void OnChaseStart(int steps) override;
    void OnStep(int step, int steps, int cell, float interval) override;
    void OnStop(int cell) override;
    void Finish();
};

}  // namespace reef
