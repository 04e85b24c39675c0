#pragma once

#include <string>
#include <vector>

#include "ui/prize_boards/light_chase.h"

namespace reef {

/// The light chase of the big lottery board: two special cells, and a "train" of neighbouring cells that run together.
class LoopFlashPro final : public LightChase {
public:
    static void Describe(Members<LoopFlashPro>& m);

    /// Stops at the stop values (cell + 1) of `order`, starting from the stop value `last`.
    void RunNormal(const std::vector<int>& order, Callback<void()> done, int last, bool dududu, bool transVoice);
    /// The same with a train of `step` cells.
    void RunTrans(const std::vector<int>& order, Callback<void()> done, int step, int last);
    /// Stops at the cells of `order`, counted from 0, starting from cell 1.
    void Run(const std::vector<int>& order, Callback<void()> done);
    void SetLotteryType(const std::string& type) { lotteryType = type; }
    void Reset();

    int loop = 2;
    float seconds = 4;
    bool isDududu = false, isShowTransVoice = false;
    std::string lotteryType = "primary";
    int lastIndex = 0;
    std::vector<int> list;
    Callback<void()> cb;
    std::vector<int> records;  ///< cells stopped on
    int lotteryTimes = 0;      ///< chained chases done
    int length = 1;            ///< of the train

private:
    static constexpr float kChainedStepSeconds = 0.04f;

    void Start(const std::vector<int>& stops, Callback<void()> done, int last, bool asTrain);
    bool Recorded(int cell) const;
    int Wrap(int cell) const { return (cell % CellCount() + CellCount()) % CellCount(); }
    void Show(int cell, bool lit) const;
    void OnChaseStart(int steps) override;
    void OnStep(int step, int steps, int cell, float interval) override;
    void OnStop(int cell) override;
    void Finish();

    bool train = false;
};

}  // namespace reef
