/*
 * Plays a lucky draw as a series of chases with sounds, blinks and marks. Run starts the first
 * chase and queues the other stops; OnStop records the cell and blinks it, and Finish then takes
 * the next stop from the queue, or calls the callback when none is left. The variant for the board
 * with hit counts leaves Finish empty: its caller starts each chase, using the seconds that Run
 * returns, and calls OnFinish to count the hit.
 */
#include "ui/prize_boards/loop_flash.h"

#include <algorithm>

#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

constexpr int kSlowingSteps = 6;  // the last steps of a first chase, each with its own sound
constexpr float kBlinkSeconds = 0.2f, kMarkSeconds = 1;
constexpr int kBlinks = 3;

constexpr int kFirstRounds = 4;
constexpr float kFirstSeconds = 4;
// The wait and the fade last as long as the rise, 0.4 + 0.6 = 1 s, so the number has faded out
// just as it stops moving.
constexpr float kCountWait = 0.4f, kCountFade = 0.6f, kCountGrow = 0.2f, kCountRise = 60, kCountRiseSeconds = 1;

}  // namespace

REEF_COMPONENT(LoopFlash);
REEF_COMPONENT(LoopFlashDntg);

void LoopFlash::Describe(Members<LoopFlash>& m) {
    m.Base<LightChase>();
    REEF_FIELDS(LoopFlash, loop, seconds, flips, lastIndex, list);
    m.Method("Run", static_cast<void (LoopFlash::*)(const std::vector<int>&, Callback<void()>)>(&LoopFlash::Run));
    m.Method("Reset", &LoopFlash::Reset);
}

void LoopFlash::Run(const std::vector<int>& order, Callback<void()> done) {
    if (order.empty()) return;
    // The queue is added to, not replaced, and holds cells from 0; Finish turns them into stop
    // values.
    list.insert(list.end(), order.begin() + 1, order.end());
    cb = std::move(done);
    lastIndex = order.front() + 1;
    // For a first stop on cell 4 of 12 with 2 extra rounds, this runs from 1 to the stop value 5:
    // 4 + 24 = 28 steps.
    ChaseOrFinish(1, lastIndex, loop, seconds, false);
}

void LoopFlash::Run(int from, int to, int totalLoop, float totalSeconds, bool again) {
    ChaseOrFinish(from, to, totalLoop, totalSeconds, again);
}

// There are no steps when the board has no cells, or when both ends meet on the ring and no extra
// round is asked for.
void LoopFlash::ChaseOrFinish(int from, int to, int rounds, float totalSeconds, bool again) {
    // A chase with no steps has no stop to end it, and the draw would never reach its callback.
    if (StepCount(from, to, rounds, CellCount()) == 0) return CallAfter(0, [this] { Finish(); });
    Chase(from, to, rounds, totalSeconds, again);
}

// Drops the callback without calling it, so a draw that is reset midway does not report its end.
void LoopFlash::Reset() {
    StopChase();
    for (const Ref<Image>& image : imgs) {
        StopAllActions(image->Object());
        image->Object().SetActive(false);
        image->SetColor(Color(1));
    }
    flips.clear();
    list.clear();
    lastIndex = 0;
    cb = {};
}

bool LoopFlash::Flipped(int cell) const { return std::ranges::find(flips, cell) != flips.end(); }

bool LoopFlash::IsGoldCell(int cell) const { return cell == 5 || cell == 11; }

void LoopFlash::OnChaseStart(int) {
    for (int cell = 0; cell < CellCount(); ++cell) {
        Cell(cell).Object().SetActive(true);
        // A cell stopped on keeps the zero alpha that its blink ended with.
        if (!Flipped(cell)) Cell(cell).SetColor(Color(1));
    }
    if (IsFirstChase()) Audio::PlayEffect("lucky_strike_draw");
}

void LoopFlash::OnStep(int step, int steps, int cell, float interval) {
    // A cell stopped on keeps its mark; the step still ticks.
    if (!Flipped(cell)) Flicker(cell, interval);
    if (!IsFirstChase()) {
        Audio::PlayEffect("lucky_strike_flash");
    } else if (const int slowing = step - (steps - 2 - kSlowingSteps); slowing >= 1 && slowing <= kSlowingSteps) {
        // With 28 steps, steps 21 to 26 play sounds 1 to 6; step 27 is the last and goes to
        // OnStop.
        Audio::PlayEffect(Format("lucky_strike_speeddown_{0}", slowing));
    }
}

void LoopFlash::OnStop(int cell) {
    // In the base class this also ends the first chase, which IsFirstChase knows by `flips` being
    // empty.
    flips.push_back(cell);
    Image& image = Cell(cell);
    Blink(image, kBlinks, kBlinkSeconds, Callback<void()>(this, [this] { Finish(); }));
    const bool gold = IsGoldCell(cell);
    Audio::PlayEffect(gold ? "lucky_strike_yellow" : "lucky_strike_purple");
    const ObjectRef mark =
        Asset::LoadPrefab(image.Object().Parent(), "ui_activity_lucky_strike",
                          gold ? "activity_lucky_strike_select_cheng" : "activity_lucky_strike_select_zi");
    // Without the prefab only the mark is lost: the blink that leads to Finish is already running.
    if (mark) {
        mark->SetPosition(image.Object().Position());
        Destroy(mark, kMarkSeconds);
    }
}

void LoopFlash::Finish() {
    if (list.empty()) {
        if (cb) cb();
        return;
    }
    // A stop value is one past its cell, so it doubles as the next start: after a stop on cell 4,
    // the light goes on from cell 5.
    const int to = list.front() + 1, from = lastIndex;
    list.erase(list.begin());
    const int ahead = to - from + (from >= to ? CellCount() : 0);
    lastIndex = to;
    // From 10 to 3 on 12 cells, `ahead` is 5, and with the extra round the chase takes 17 x 0.04 =
    // 0.68 s.
    ChaseOrFinish(from, to, 1, static_cast<float>(ahead + CellCount()) * kChainedStepSeconds, true);
}

}  // namespace reef

namespace reef {

void LoopFlashDntg::Describe(Members<LoopFlashDntg>& m) {
    m.Base<LoopFlash>();
    REEF_FIELDS(LoopFlashDntg, first, counts);
    m.Method("Run", &LoopFlashDntg::Run);
    m.Method("Mask", &LoopFlashDntg::Mask);
    m.Method("Reset", &LoopFlashDntg::Reset);
    m.Method("OnFinish", &LoopFlashDntg::OnFinish);
}

// Takes a stop value, one past the cell, unlike the base class's list of cells from 0.
float LoopFlashDntg::Run(int toIndex, bool bFirst) {
    const int from = lastIndex, cells = CellCount();
    const int ahead = toIndex - from + (from >= toIndex ? cells : 0);
    const float seconds = bFirst ? kFirstSeconds : static_cast<float>(ahead + cells) * kChainedStepSeconds;
    lastIndex = toIndex;
    // Must be set before Chase, which calls OnChaseStart, where IsFirstChase reads it to choose
    // the sound.
    first = bFirst;
    Chase(from, toIndex, bFirst ? kFirstRounds : 1, seconds, !bFirst);
    return seconds;
}

void LoopFlashDntg::OnStop(int cell) {
    LoopFlash::OnStop(cell);
    const ObjectRef board = Cell(cell).Object().Parent();
    // A parent that already holds an object of this name gets no second frame.
    if (board->Find("effect_dntg_biankuang")) return;
    if (const ObjectRef frame = Asset::LoadPrefab(board, "ui_uproar_in_heaven", "effect_dntg_biankuang")) {
        frame->SetPosition(Cell(cell).Object().Position());
        flows.push_back(frame);
    }
}

void LoopFlashDntg::OnFinish() {
    const int cell = lastIndex - 1;
    // Counted before the prefab is loaded, so a failed load costs the floating number but not the
    // hit. `counts` must have been sized by OnStart or Reset, or this throws.
    const int count = ++counts.at(static_cast<size_t>(cell));
    const ObjectRef number = Asset::LoadPrefab(Cell(cell).Object().Parent(), "ui_uproar_in_heaven", "float_num");
    if (!number) return;
    number->SetPosition(Cell(cell).Object().Position());
    number->GetComponent<Image>()->SetSprite(Asset::LoadSprite("atlas_uproar_in_heaven", Format("dntg_x{0}", count)));
    RunAction(number, GAction::Sequence(
                          GAction::Spawn(
                              GAction::Sequence(GAction::DelayTime(kCountWait), GAction::FadeTo(kCountFade, 0)),
                              GAction::ScaleTo(kCountGrow, 1), GAction::MoveBy(kCountRiseSeconds, Vec2(0, kCountRise))),
                          GAction::RemoveSelf()));
}

void LoopFlashDntg::Mask() {
    for (const Ref<Image>& image : imgs) {
        image->Object().SetActive(true);
        image->SetColor(Color(1));
    }
}

void LoopFlashDntg::Reset() {
    LoopFlash::Reset();
    counts.assign(imgs.size(), 0);
    fromIndex = 0;
    // The base Reset leaves 0 here, but OnFinish takes `lastIndex` - 1 as a cell, and the first
    // chase is to start from cell 1.
    lastIndex = 1;
    for (const ObjectRef& frame : flows) {
        if (frame) Destroy(frame);
    }
    flows.clear();
}

}  // namespace reef
