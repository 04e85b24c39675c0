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

protected:
    static constexpr float kChainedStepSeconds = 0.04f;

    /// The steps of a first chase slow down with sounds of their own.
    virtual bool IsFirstChase() const { return flips.empty(); }
    /// A gold cell has a brighter stop.
    virtual bool IsGoldCell(int cell) const;
    /// After the stop's blink: the next stop, or the end of the draw.
    virtual void Finish();
    void OnStop(int cell) override;
    bool Flipped(int cell) const;

private:
    void ChaseOrFinish(int from, int to, int rounds, float totalSeconds, bool again);
    void OnChaseStart(int steps) override;
    void OnStep(int step, int steps, int cell, float interval) override;
};

/// The light chase of a board that counts the hits of each cell. Its caller chains the chases by their durations.
class LoopFlashDntg final : public LoopFlash {
public:
    static void Describe(Members<LoopFlashDntg>& m);

    LoopFlashDntg() { lastIndex = 1; }

    /// A chase from the last stop to the stop value `toIndex`; gives its seconds.
    float Run(int toIndex, bool bFirst);
    /// Adds a hit to the last stop's cell and floats its count up.
    void OnFinish();
    /// Every cell lit.
    void Mask();
    void Reset();

    bool first = false;
    std::vector<int> counts;       ///< hits by cell
    std::vector<ObjectRef> flows;  ///< the frames of the cells stopped on

private:
    void OnStart() override { counts.assign(imgs.size(), 0); }
    bool IsFirstChase() const override { return first; }
    bool IsGoldCell(int) const override { return false; }
    void Finish() override {}
    void OnStop(int cell) override;
};

}  // namespace reef
