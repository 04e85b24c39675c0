/*
 * Runs draws on a ring either as a single light or as a train of `length` cells. The public runs
 * meet in Start, which queues the later stops and begins the first chase; OnStop records the cell
 * and plays its closing fades, whose last action calls Finish to chain the next stop or report the
 * end. A cell is lit when its image is transparent, so fading an image out turns the light on.
 */
#include "ui/prize_boards/loop_flash_pro.h"

#include <algorithm>

#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

constexpr int kSpecialCells[] = {9, 21};
constexpr int kKeptCell = 21;  // the board of the "primary" draw always shows it
constexpr int kLastSpeedSteps = 7, kFlashFromStep = 36;
constexpr int kSpecialFades = 22, kPlainFades = 12;
constexpr float kSpecialFade = 1.f / 18, kPlainFade = 1.f / 12, kPlainPause = 0.1f;
constexpr float kFirstFade = 0.2f, kBlinkSeconds = 0.2f;
constexpr int kBlinks = 3;

bool IsSpecial(int cell) { return std::ranges::count(kSpecialCells, cell) > 0; }

/// Fades `count` times, to nothing first and then back and forth.
std::vector<ActionPtr> Fades(int count, float seconds) {
    std::vector<ActionPtr> fades;
    for (int i = 0; i < count; ++i) fades.push_back(GAction::FadeTo(seconds, i % 2 == 0 ? 0.f : 1.f));
    return fades;
}

}  // namespace

REEF_COMPONENT(LoopFlashPro);

void LoopFlashPro::Describe(Members<LoopFlashPro>& m) {
    m.Base<LightChase>();
    REEF_FIELDS(LoopFlashPro, loop, seconds, isDududu, isShowTransVoice, lotteryType, lastIndex, list, records,
                lotteryTimes, length);
    m.Method("RunNormal", &LoopFlashPro::RunNormal);
    m.Method("RunTrans", &LoopFlashPro::RunTrans);
    m.Method("SetLotteryType", &LoopFlashPro::SetLotteryType);
    m.Method("Reset", &LoopFlashPro::Reset);
}

void LoopFlashPro::RunNormal(const std::vector<int>& order, Callback<void()> done, int last, bool dududu,
                             bool transVoice) {
    isDududu = dududu;
    isShowTransVoice = transVoice;
    Start(order, std::move(done), last, false);
}

void LoopFlashPro::RunTrans(const std::vector<int>& order, Callback<void()> done, int step, int last) {
    // At least 1, since a length of 0 would leave OnStep without even a head to light.
    length = std::max(step, 1);
    Start(order, std::move(done), last, true);
}

// Takes cells from 0 and makes stop values of them, cell 4 becoming 5; RunNormal and RunTrans are
// given stop values already.
void LoopFlashPro::Run(const std::vector<int>& order, Callback<void()> done) {
    std::vector<int> stops;
    for (const int cell : order) stops.push_back(cell + 1);
    Start(stops, std::move(done), 1, false);
}

void LoopFlashPro::Start(const std::vector<int>& stops, Callback<void()> done, int last, bool asTrain) {
    if (stops.empty()) return;
    list.insert(list.end(), stops.begin() + 1, stops.end());
    cb = std::move(done);
    lotteryTimes = 0;
    train = asTrain;
    lastIndex = stops.front();
    Chase(last, lastIndex, loop, seconds, false);
}

void LoopFlashPro::Reset() {
    StopChase();
    for (int cell = 0; cell < CellCount(); ++cell) {
        // The kept cell is skipped whole, so its running actions, visibility and colour stay as
        // they are.
        if (lotteryType == "primary" && cell == kKeptCell) continue;
        StopAllActions(Cell(cell).Object());
        Cell(cell).Object().SetActive(false);
        Cell(cell).SetColor(Color(1));
    }
    records.clear();
    list.clear();
    lotteryTimes = 0;
    isDududu = isShowTransVoice = false;
    lastIndex = 0;
    cb = {};
}

bool LoopFlashPro::Recorded(int cell) const { return std::ranges::find(records, cell) != records.end(); }

void LoopFlashPro::Show(int cell, bool lit) const {
    // The cell may be below 0, as when a train's head on cell 1 lights the one 3 behind: 1 - 3 =
    // -2.
    Image& image = Cell(Wrap(cell));
    StopAllActions(image.Object());
    image.SetColor(Color(1).WithAlpha(lit ? 0.f : 1.f));
}

void LoopFlashPro::OnChaseStart(int) {
    for (int cell = 0; cell < CellCount(); ++cell) {
        // A hidden image looks like a transparent one, so earlier stops stay lit while the other
        // cells are covered again.
        Cell(cell).Object().SetActive(!Recorded(cell));
        Cell(cell).SetColor(Color(1));
    }
    if (!train && !(isDududu && lotteryTimes > 0)) Audio::PlayEffect("activity_lucky_lottery_begin");
}

void LoopFlashPro::OnStep(int step, int steps, int cell, float interval) {
    if (train) {
        // The train grows out of its start: with a length of 3, step 0 lights one cell, step 1
        // two, and later steps three.
        for (int behind = 0; behind <= std::min(length - 1, step); ++behind) Show(cell - behind, true);
        // The cell that the tail has just left is covered again, unless an earlier stop has to
        // stay lit.
        if (!Recorded(Wrap(cell - length))) Show(cell - length, false);
        Audio::PlayEffect("activity_lucky_lottery_random_flash");
        return;
    }
    Flicker(cell, interval);
    if (isDududu && lotteryTimes > 0) {
        Audio::PlayEffect("activity_lucky_lottery_random_flash");
    } else if (steps - step < kLastSpeedSteps) {
        // With 40 steps, steps 34 to 38 play sounds 6 down to 2; step 39 goes to OnStop.
        Audio::PlayEffect(Format("activity_lucky_lottery_speed_{0}", steps - step));
    } else if (step >= kFlashFromStep) {
        Audio::PlayEffect("activity_lucky_lottery_flash");
    }
}

void LoopFlashPro::OnStop(int cell) {
    records.push_back(cell);
    const Callback<void()> finish(this, [this] { Finish(); });
    if (train) {
        if (!Recorded(Wrap(cell - length))) Show(cell - length, false);
        Audio::PlayEffect("activity_lucky_lottery_reward");
        // Only the head's blink gets the callback. Giving it to these as well would run Finish
        // once per cell and use up several stops.
        for (int behind = 1; behind < length; ++behind) Blink(Cell(Wrap(cell - behind)), kBlinks, kBlinkSeconds, {});
        return Blink(Cell(cell), kBlinks, kBlinkSeconds, finish);
    }
    Image& image = Cell(cell);
    StopAllActions(image.Object());
    std::vector<ActionPtr> steps;
    if (IsSpecial(cell)) {
        steps.push_back(GAction::FadeTo(kFirstFade, 0));
        steps.push_back(GAction::CallFunc(this, [] { Audio::PlayEffect("activity_lucky_lottery_random"); }));
        // From nothing: up first, and down last.
        for (int i = 0; i < kSpecialFades; ++i) steps.push_back(GAction::FadeTo(kSpecialFade, i % 2 == 0 ? 1.f : 0.f));
        // The 22 fades end on a fade to nothing, so the cell is left lit when this sound is due,
        // about 1.4 s after the stop.
        steps.push_back(GAction::CallFunc(this, [this] {
            if (isShowTransVoice) Audio::PlayEffect("activity_lucky_lottery_train");
        }));
    } else {
        Audio::PlayEffect("activity_lucky_lottery_reward");
        steps = Fades(kPlainFades, kPlainFade);
        // An even number of fades ends at full alpha, so one more is needed to leave the cell lit.
        steps.push_back(GAction::FadeTo(kPlainFade, 0));
        steps.push_back(GAction::DelayTime(kPlainPause));
    }
    steps.push_back(GAction::CallFunc(finish));
    RunAction(image.Object(), GAction::Sequence(steps));
}

void LoopFlashPro::Finish() {
    if (list.empty()) {
        if (cb) cb();
        return;
    }
    const int to = list.front(), from = lastIndex;
    list.erase(list.begin());
    // The counter and `train` must change before Chase, because its OnChaseStart reads both to
    // decide on the opening sound.
    ++lotteryTimes;
    // Only the first chase runs as a train; the stops chained to it use the single light.
    train = false;
    lastIndex = to;
    // From 22 to 3 on 24 cells this is 5, the same as the step count, since chained chases add no
    // rounds here.
    const int ahead = to - from + (from >= to ? CellCount() : 0);
    // A stop on the same cell again has no steps, and its draw goes on at once.
    if (StepCount(from, to, 0, CellCount()) == 0) return CallAfter(0, [this] { Finish(); });
    Chase(from, to, 0, static_cast<float>(ahead) * kChainedStepSeconds, true);
}

}  // namespace reef
