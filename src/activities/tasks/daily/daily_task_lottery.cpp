/*
 * Runs the draw of the last box from countdown to prize. The button or the end of the countdown
 * sends one claim through `OnBtnGo`; the answering event starts the light, and `Finish` shows
 * `ActivityDailyTask::gifts` after a delay. The flags `claimed`, `won` and `finished` mark these
 * stages, so that closing the window at any of them neither repeats nor drops a win it has heard
 * of.
 */
#include "activities/tasks/daily/daily_task_lottery.h"

#include "activities/tasks/daily_task_model.h"
#include "config/items.h"
#include "config/tasks.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/utils/number_format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "ui/notices/common_tips.h"
#include "ui/prize_boards/loop_flash.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr int kLotteryLevel = ActivityDailyTask::kBoxCount;
constexpr int kChaseRounds = 4;
constexpr float kChaseSeconds = 4, kShowWinAfter = 8;

}  // namespace

REEF_COMPONENT(DailyTaskLottery);

void DailyTaskLottery::Describe(Members<DailyTaskLottery>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(DailyTaskLottery, loopFlash, icons, counts, btnGo, countdown, txt, seconds);
    m.Method("OnBtnGo", &DailyTaskLottery::OnBtnGo);
}

void DailyTaskLottery::OnWake() {
    WindowBase::OnWake();
    for (int cell = 0; cell < static_cast<int>(icons.size()); ++cell) {
        // Board positions in the config count from 1, so icon 0 takes row 1. A cell without a row
        // is left as it is.
        const auto row = Config::GetDailyQuestLucky(cell + 1);
        if (!row) continue;
        icons[cell]->SetSprite(Asset::LoadSprite("atlas_icon", row->icon));
        counts.at(cell)->SetText(row->number <= 0 ? "" : Utils::FormatNumber(row->number));
        // A press on a prize tells what it is.
        const auto item = Config::GetItem(row->item_id);
        const Ref<ActivityTipsPointer> tip = icons[cell]->Object().Parent()->GetComponent<ActivityTipsPointer>();
        if (item && tip) {
            tip->title = Config::Str(item->itemName);
            tip->desc = Config::Str(item->itemDesc);
        }
    }
    countdown->SetText(std::to_string(seconds));
    CallEvery(1, 1, &DailyTaskLottery::CountDown);
}

void DailyTaskLottery::OnEnable() { Hear(Events::EVT_DAILY_BOX_BIGREWARD, &DailyTaskLottery::OnEvtBigReward); }

void DailyTaskLottery::CountDown() {
    // Starting from 5, the calls show 4, 3, 2, 1 and 0, and the fifth one claims.
    countdown->SetText(std::to_string(--seconds));
    if (seconds <= 0) OnBtnGo();
}

void DailyTaskLottery::OnBtnGo() {
    // The button and the countdown both end here, and whichever comes second must not send another
    // claim.
    if (claimed) return;
    claimed = true;
    CancelCall(&DailyTaskLottery::CountDown);
    countdown->Object().SetActive(false);
    txt->Object().SetActive(false);
    btnGo->SetInteractable(false);
    NetSender::SendFishMsg("daily_quest", "reward", {{"rewardLevel", kLotteryLevel}});
}

void DailyTaskLottery::OnEvtBigReward(const Args& args) {
    won = true;
    loopFlash->Run(1, args.Int(0), kChaseRounds, kChaseSeconds, false);
    // The delay counts from the event, not from the end of the chase: 8 seconds less the 4 of the
    // chase leave 4 to look at the winning cell.
    CallAfter(kShowWinAfter, &DailyTaskLottery::Finish);
}

void DailyTaskLottery::Finish() {
    if (finished) return;
    // Set before the window closes, since `OnDestroy` would otherwise show the same gifts again.
    finished = true;
    GameReward::ShowReward(ActivityDailyTask::gifts);
    CloseWindow();
    EventCenter::Trigger(Events::EVT_DAILY_RELOAD);
}

// Closed before the light stopped: the prize is shown all the same, and the page learns that the box is open.
void DailyTaskLottery::OnDestroy() {
    // Without `won` there is no prize to show yet; an answer that comes after the window has gone
    // is left to `DailyTask::OnLateBigReward`.
    if (won && !finished && UIPopup::IsReady()) {
        finished = true;
        GameReward::ShowReward(ActivityDailyTask::gifts);
        EventCenter::Trigger(Events::EVT_DAILY_RELOAD);
    }
    WindowBase::OnDestroy();
}

}  // namespace reef
