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

bool IsGoldCell(int cell) { return cell == 5 || cell == 11; }

}  // namespace

REEF_COMPONENT(LoopFlash);

void LoopFlash::Describe(Members<LoopFlash>& m) {
    m.Base<LightChase>();
    REEF_FIELDS(LoopFlash, loop, seconds, flips, lastIndex, list);
    m.Method("Run", static_cast<void (LoopFlash::*)(const std::vector<int>&, Callback<void()>)>(&LoopFlash::Run));
    m.Method("Reset", &LoopFlash::Reset);
}

void LoopFlash::Run(const std::vector<int>& order, Callback<void()> done) {
    if (order.empty()) return;
    list.insert(list.end(), order.begin() + 1, order.end());
    cb = std::move(done);
    lastIndex = order.front() + 1;
    Chase(1, lastIndex, loop, seconds, false);
}

void LoopFlash::Run(int from, int to, int totalLoop, float totalSeconds, bool again) {
    Chase(from, to, totalLoop, totalSeconds, again);
}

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

void LoopFlash::OnChaseStart(int) {
    for (int cell = 0; cell < CellCount(); ++cell) {
        Cell(cell).Object().SetActive(true);
        if (!Flipped(cell)) Cell(cell).SetColor(Color(1));
    }
    if (flips.empty()) Audio::PlayEffect("lucky_strike_draw");
}

void LoopFlash::OnStep(int step, int steps, int cell, float interval) {
    if (Flipped(cell)) return;
    Flicker(cell, interval);
    if (!flips.empty()) {
        Audio::PlayEffect("lucky_strike_flash");
    } else if (const int slowing = step - (steps - 2 - kSlowingSteps); slowing >= 1 && slowing <= kSlowingSteps) {
        Audio::PlayEffect(Format("lucky_strike_speeddown_{0}", slowing));
    }
}

void LoopFlash::OnStop(int cell) {
    flips.push_back(cell);
    Image& image = Cell(cell);
    Blink(image, kBlinks, kBlinkSeconds, Callback<void()>(this, &LoopFlash::Finish));
    const bool gold = IsGoldCell(cell);
    Audio::PlayEffect(gold ? "lucky_strike_yellow" : "lucky_strike_purple");
    const ObjectRef mark =
        Asset::LoadPrefab(image.Object().Parent(), "ui_activity_lucky_strike",
                          gold ? "activity_lucky_strike_select_cheng" : "activity_lucky_strike_select_zi");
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
    const int to = list.front() + 1, from = lastIndex;
    list.erase(list.begin());
    const int ahead = to - from + (from >= to ? CellCount() : 0);
    lastIndex = to;
    Chase(from, to, 1, static_cast<float>(ahead + CellCount()) * kChainedStepSeconds, true);
}

}  // namespace reef
