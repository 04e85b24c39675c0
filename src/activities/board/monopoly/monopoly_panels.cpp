/*
 * Runs the daily treasure panel, the list of tasks that pay dice, and the rows of that list.
 * Buttons send requests through NetSender, and the answers come back as events that redraw the
 * panels. The treasure panel draws from the shared MonopolyData, so it can show the last known
 * state before its own request is answered, while the task list and its rows draw straight from
 * the message in the event. A claimed daily reward opens a MonopolyReward panel on top, and its
 * button passes the news on to the main window.
 */
#include "activities/board/monopoly/monopoly_panels.h"

#include <algorithm>
#include <array>

#include "activities/board/monopoly/monopoly_rewards.h"
#include "activities/board/monopoly/monopoly_window.h"
#include "activities/protocol/monopoly.h"
#include "battle/protocol/game.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/utils/ui_helpers.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "player/logic.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_monopoly";
/// The tasks whose way there is a battle.
constexpr std::array<std::string_view, 4> kBattleTasks{"10008", "10009", "10010", "10011"};

// Reached but not yet collected: 5 of 5 unrewarded is claimable, 4 of 5 or an already rewarded
// task is not.
bool IsClaimable(const MsgMonopolyGetTaskInfo::Item& task) { return !task.rewarded && task.curValue >= task.maxValue; }

}  // namespace

void MonopolyDailyReward::Describe(Members<MonopolyDailyReward>& m) {
    m.Base<Component>();
    DescribeFields(m);
    REEF_FIELDS(MonopolyDailyReward, itemIcon, itemText, button, taskTitleRoot);
    DescribeBubble(m);
    m.Method("OnClickGet", &MonopolyDailyReward::OnClickGet);
    m.Method("OnClickClose", &MonopolyDailyReward::OnClickClose);
    m.Method("OnBtnItemInfo", &MonopolyDailyReward::OnBtnItemInfo);
}

void MonopolyDailyReward::OnEnable() {
    // Both handlers are in place before the request goes out, so its answer finds them.
    Hear(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD, &MonopolyDailyReward::Refresh);
    Hear(Events::EVT_MONOPOLY_GET_DAILY_REWARD, &MonopolyDailyReward::OnGetReward);
    NetSender::SendFishMsg("game", "monopoly_task_notify");
}

void MonopolyDailyReward::Refresh() {
    const int total = MonopolyData::dailyRewardTotalCount;
    // Runs at start as well as on each notice, so everything here must cope with data that has not
    // arrived yet.
    Show(MonopolyData::dailyRewardDayUseCount, total, MonopolyData::alreadyGet);
    // Each notice brings the title afresh; the last one goes. Until the first notice there is no task to name.
    taskTitleRoot->DestroyChildren();
    const ObjectRef title =
        MonopolyData::dailyTaskId > 0
            ? Asset::LoadPrefab(taskTitleRoot, kBundle, fmt::format("daily_task_title_{}", MonopolyData::dailyTaskId))
            : ObjectRef{};
    // The text lives inside the title prefab that was just replaced, so it has to be looked up
    // again each time; without a title it is null and the total is not written.
    totalCountText = title ? title->GetComponentInChildren<Text>(true) : nullptr;
    if (totalCountText) totalCountText->SetText(std::to_string(total));
    timer = MonopolyData::dailyRewardLeftSeconds;
    MonopolyReward::GetRewardIcon(MonopolyData::dailyRewardItem, itemIcon, itemText);
}

void MonopolyDailyReward::OnClickGet() {
    Audio::PlayEffect("window_show");
    NetSender::SendFishMsg("game", "monopoly_task_get");
}

// With the goal reached and the reward unclaimed, closing claims it instead: at 20 of 20 the tap
// sends the claim and the panel stays open for the answer. Once alreadyGet is set, or while the
// goal is still ahead, the panel closes.
void MonopolyDailyReward::OnClickClose() {
    if (MonopolyData::dailyRewardDayUseCount == MonopolyData::dailyRewardTotalCount && !MonopolyData::alreadyGet)
        return OnClickGet();
    Audio::PlayEffect("window_hide");
    Destroy(Object());
}

void MonopolyDailyReward::OnGetReward() {
    // A copy, because the shared entry may be overwritten by a later notice while the reward panel
    // is still open; the button's callback keeps this one.
    const MonopolyRewards rewards{MonopolyData::dailyRewardItem};
    const auto panel = Asset::LoadPrefab<MonopolyReward>(Object(), kBundle, "monopoly_reward");
    // This also adds a bonus reward to MonopolyData::addition, which is why the callback below
    // triggers the addition event: the main window then redraws its bonus and title prize.
    panel->InitRewardPanel(rewards);
    ShowClaimed();
    const ObjectRef panelObject = panel->Object();
    // The search includes inactive buttons and takes the first one found, so the order of buttons
    // in the prefab matters here.
    if (const Ref<Button> first = panelObject->GetComponentInChildren<Button>(true)) {
        first->onClick.Add(Callback<void()>(this, [rewards, panelObject] {
            Destroy(panelObject);
            Monopoly::CheckRewardGangZhu(rewards);
            EventCenter::Trigger(Events::EVT_MONOPOLY_ADDITION_CHANGE);
        }));
    }
}

void MonopolyDailyReward::OnBtnItemInfo() {
    // The bubble opens even for an item the table does not know; it then shows the text it already
    // had.
    Open();
    Write(MonopolyData::dailyRewardItem.itemId);
}

REEF_COMPONENT(MonopolyDailyReward);

void MonopolyGetDice::Describe(Members<MonopolyGetDice>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyGetDice, scrollView, btnGetAll, imgGetAll);
    m.Method("OnBtnGetAll", &MonopolyGetDice::OnBtnGetAll);
    m.Method("OnBtnClose", &MonopolyGetDice::OnBtnClose);
}

void MonopolyGetDice::OnStart() {
    NetSender::MonopolyGetTaskInfo();
    // This class is a plain Component, so it subscribes by hand, and OnDestroy must ignore exactly
    // the same pairs of event and method. A new Listen here needs its Ignore there, or the handler
    // outlasts the panel.
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_TASK_INFO, this, &MonopolyGetDice::OnTaskInfo);
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_TASK_REWARD, this, &MonopolyGetDice::OnTaskReward);
}

void MonopolyGetDice::OnDestroy() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_TASK_INFO, this, &MonopolyGetDice::OnTaskInfo);
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_TASK_REWARD, this, &MonopolyGetDice::OnTaskReward);
}

void MonopolyGetDice::OnTaskInfo(const Args& args) {
    const auto& info = args.Get<MsgMonopolyGetTaskInfo>(0);
    // The list is rebuilt from nothing on every answer, so rows hold no state worth keeping
    // between two messages.
    scrollView->Clear();
    bool anyClaimable = false;
    for (int i = 0; i < std::ssize(info.items); ++i) {
        if (const ObjectRef row = scrollView->Copy(i))
            if (const auto item = row->GetComponent<MonopolyGetDiceItem>()) item->SetData(info, i);
        // Counted outside the row's own check, so a claimable task enables the button even if its
        // row could not be made. An empty list leaves the button grey and dead.
        anyClaimable = anyClaimable || IsClaimable(info.items[i]);
    }
    btnGetAll->SetInteractable(anyClaimable);
    anyClaimable ? Utils::SetNormal(imgGetAll) : Utils::SetGray(imgGetAll);
}

void MonopolyGetDice::OnTaskReward(const Args& args) {
    // Shows what was won and leaves the rows as they are; they change with the next task info.
    GameReward::ShowReward(args.Get<MsgMonopolyGetTaskReward>(0).rewards, std::nullopt, true);
}

// Sent without a task id, whereas a row's OnBtnGet names its own task.
void MonopolyGetDice::OnBtnGetAll() { NetSender::MonopolyGetTaskReward(); }

void MonopolyGetDice::OnBtnClose() { Destroy(Object()); }

REEF_COMPONENT(MonopolyGetDice);

void MonopolyGetDiceItem::Describe(Members<MonopolyGetDiceItem>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyGetDiceItem, icon, count, desc, progress, btnGet, btnGo, finished);
    m.Method("OnBtnGet", &MonopolyGetDiceItem::OnBtnGet);
    m.Method("OnBtnGo", &MonopolyGetDiceItem::OnBtnGo);
    m.Method("GetTaskReward", &MonopolyGetDiceItem::GetTaskReward);
}

void MonopolyGetDiceItem::SetData(const MsgMonopolyGetTaskInfo& info, int index) {
    // The bounds are checked: an index outside the list throws std::out_of_range.
    const auto& task = info.items.at(index);
    taskId = task.taskId;
    count->SetText(std::to_string(task.itemCount));
    desc->SetText(task.desc);
    progress->SetText(fmt::format("{}/{}", task.curValue, task.maxValue));
    // Exactly one of the three objects is on: a rewarded task shows finished, otherwise 5 of 5
    // shows the claim and 3 of 5 the way there.
    btnGet->SetActive(IsClaimable(task));
    btnGo->SetActive(!task.rewarded && task.curValue < task.maxValue);
    finished->SetActive(task.rewarded);
}

void MonopolyGetDiceItem::OnBtnGet() { NetSender::MonopolyGetTaskReward(taskId); }

void MonopolyGetDiceItem::GetTaskReward() {
    NetSender::SendSeatedMsg("monopoly_quest_task_reward", {{"task_id", taskId}});
}

void MonopolyGetDiceItem::OnBtnGo() {
    // Tasks that no battle can further have no place to go, so the tap repeats the row's
    // description as a tip.
    if (std::ranges::find(kBattleTasks, taskId) == kBattleTasks.end())
        return MessageTip::Inst()->Show(desc->GetText(), 2);
    // A battle is already running behind the board, so closing the board is enough; otherwise the
    // player is sent into a room.
    if (Game::playing) return EventCenter::Trigger(Events::EVT_MONOPOLY_CLOSE);
    Logic::EnterRoom(0, true);
}

REEF_COMPONENT(MonopolyGetDiceItem);

}  // namespace reef
