/*
 * Lays out reward slots, formats times, grades levels, shows a daily treasure and puts a board
 * game's window over the battle. DailyTreasureView gets its counts through Show, while Tick runs
 * its timer down separately. ActivityStartPanel reads the item count once at its start, and both
 * of its buttons store the toggle before the panel destroys itself.
 */
#include "activities/board/board_panels.h"

#include <algorithm>

#include "battle/effects/shows/centre_stage.h"
#include "core/assets/asset.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "player/wallet.h"
#include "ui/screen/ui.h"

namespace reef {
namespace {

std::string TwoDigits(int value) { return value < 10 ? fmt::format("0{}", value) : std::to_string(value); }

}  // namespace

int ArrangeSlots(const std::array<ObjectRef, 3>& slots, int entries, const SlotLayout& layout) {
    // Five entries fill three slots and zero hides them all. The row used - 1 is read only for a
    // shown slot, so zero never indexes below the table.
    const int used = std::clamp(entries, 0, 3);
    for (int i = 0; i < 3; ++i) {
        slots[i]->SetActive(i < used);
        if (i < used) slots[i]->SetLocalPosition(Vec2(layout.x[used - 1][i], layout.y));
    }
    return used;
}

std::string Clock(int seconds, std::string_view separator) {
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
    const int hours = seconds / 3600, minutes = seconds / 60 - hours * 60;
    return fmt::format("{}{}{}{}{}", TwoDigits(hours), separator, TwoDigits(minutes), separator,
                       TwoDigits(seconds % 60));
}

std::string Countdown(int seconds, int daysFrom, std::string_view separator) {
    constexpr int kDay = 86400;
    // The threshold is in seconds too, and the division drops the rest: 100000 from 86400 upwards
    // shows "1天".
    return seconds >= daysFrom ? fmt::format("{}天", seconds / kDay) : Clock(seconds, separator);
}

LevelState StateOf(int level, int current) {
    return level < current ? LevelState::finished : level == current ? LevelState::enterable : LevelState::locking;
}

void DailyTreasureView::Show(int used, int total, bool claimed) const {
    // A day without a goal counts as done.
    const float fill = total > 0 ? std::min(static_cast<float>(used) / static_cast<float>(total), 1.f) : 1.f;
    dailyRewardSlider->SetFillAmount(fill);
    dailyRewardtext->SetText(fmt::format("{}/{}", used, total));
    // A claimed day wins over the counts, so it never offers the reward again.
    ShowState(claimed ? tomorrowImage : used < total ? goonChanllageImage : getRewardImage);
}

void DailyTreasureView::ShowState(ObjectRef state) const {
    for (const ObjectRef& each : {getRewardImage, tomorrowImage, goonChanllageImage}) each->SetActive(each == state);
}

void DailyTreasureView::Tick() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    // The last step may take the timer below zero, so the text is held at zero.
    timerText->SetText(Clock(static_cast<int>(std::max(timer, 0.f))));
}

ObjectRef LoadUnderView(std::string_view bundle, std::string_view window) {
    const ObjectRef parent = UI::view ? UI::view : World::Find("/main_canvas");
    const ObjectRef loaded = parent ? Asset::LoadPrefab(parent, bundle, window) : nullptr;
    // The popup layer's small notices, such as a reached achievement, would cover it: they wait while it is open.
    CentreStage::Keep(loaded);
    return loaded;
}

void ActivityStartPanel::OnStart() {
    counterText->SetText(std::to_string(HandlerPlayerProperty::Inst().GetItemCount(itemId)));
}

void ActivityStartPanel::OnClickEnter() {
    // The choice goes through a reference into storage outside the panel, which must outlive it.
    DealToggle();
    LoadUnderView(bundle, window);
    Destroy(Object());
}

void ActivityStartPanel::OnClickClose() {
    DealToggle();
    Destroy(Object());
}

void ActivityStartPanel::DealToggle() { offerAgain = toggle->IsOn(); }

}  // namespace reef
