/*
 * Keeps a bar over the battle that shows one task panel at a time and lets the player step through
 * the others. Events add and remove entries in a list; GetSuitTask picks the panel to bring up,
 * and ChangeTaskTitle loads it after asking the old one to close. That request is an event too,
 * which each title checks against its own object's name. The list and curTask must be read
 * together, since curTask may still name a panel whose entry has just gone. While the big monster
 * is about, entries are kept, but the automatic choice rests and the switch is hidden.
 */
#include "battle/hud/panels/task_title.h"

#include <algorithm>

#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/newbie_task_model.h"
#include "battle/engine/nian_monster.h"
#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/contest_events.h"
#include "core/events/task_events.h"
#include "engine/anim/animator.h"
#include "guide/free_guide.h"

namespace reef {
namespace {

constexpr const char* kTask = GameTaskConst::TITLE_NAME_NEWBIE_TASK;
constexpr const char* kRedPacket = GameTaskConst::TITLE_NAME_NEWBIE_REWARD;
constexpr const char* kPig = GameTaskConst::TITLE_NAME_GOLD_PIG;

bool IsBigMonsterBlocking() { return NianMonster::bigNianStat > 0; }

// Both must hold: with 2 draws left and 500 chips still to spend it is not ready, nor with nothing
// to spend but no draw left.
bool IsRedPacketReady() { return NewbieReward::leftLotteryCount > 0 && NewbieReward::needCostChip <= 0; }

void ClosePanel(const std::string& name) { EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_CLOSE, {name}); }

/// Puts the bar on the battle's view, and announces each new task.
class GameTaskManagerView final : public ListeningComponent {
    void OnEnable() override { Hear(NewbieTaskConst::EVT_SHOW_MID_TIPS, &GameTaskManagerView::OnTaskStarted); }
    void OnStart() override { Asset::LoadPrefab(Object(), "ui_game", "task_title"); }

    void OnTaskStarted() {
        // With the monster about, the task goes to the bar's list without lettering or sound, and
        // ShowTaskInfo holds it back for later.
        if (IsBigMonsterBlocking()) {
            EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_SHOW, {"ui_game", kTask});
        } else if (!FreeGuideMgr::IsValidNewTaskUI()) {
            Asset::LoadPrefab(Object(), "ui_effect", "eff_rwks_ziti");
            Audio::PlayEffect("mission_start");
        }
    }
};

}  // namespace

void GameTaskBaseTitle::ListenEvent() {
    EventCenter::Listen(GameTaskConst::EVT_TASK_TITLE_CLOSE, this, &GameTaskBaseTitle::OnCloseTaskTitle);
}

// Must name the same event and method as ListenEvent, or the subscription stays.
void GameTaskBaseTitle::IgnoreEvent() {
    EventCenter::Ignore(GameTaskConst::EVT_TASK_TITLE_CLOSE, this, &GameTaskBaseTitle::OnCloseTaskTitle);
}

void GameTaskBaseTitle::OnCloseTaskTitle(const Args& args) {
    // The closing name needs only to occur within the object's name. No panel's name may therefore
    // be part of another's, or closing one would close both.
    if (!args.Empty() && Object().Name().find(args.String(0)) != std::string::npos) Destroy(Object());
}

void GameTaskController::Describe(Members<GameTaskController>& m) {
    REEF_FIELDS(GameTaskController, anim, btnRight, baseObj, tipImg, curTask);
    m.Method("OnBtnRight", &GameTaskController::OnBtnRight);
}

void GameTaskController::OnEnable() {
    Hear(GameTaskConst::EVT_TASK_TITLE_SHOW, &GameTaskController::OnShowTopTitle);
    Hear(GameTaskConst::EVT_TASK_TITLE_HIDE, [this](const Args& args) { PopTask(args.String(1)); });
    Hear(GameTaskConst::EVT_TASK_TITLE_FINISH, &GameTaskController::OnSwapTopTitle);
    Hear(GameTaskConst::EVT_TASK_TITLE_ALL_HIDE, &GameTaskController::OnHideAll);
    Hear(GameTaskConst::EVT_TASK_TITLE_ALL_RESET, &GameTaskController::OnResetAll);
    Hear(NewbieTaskConst::EVT_NEWBIE_TASK_REWARD_GETED, &GameTaskController::OnNewbieRewardClaimed);
    Hear(Events::EVT_NEWBIE_REWARD_CHANGE, [] {
        // The event comes at any change of the reward; only a reward ready to be drawn may push
        // itself forward.
        if (IsRedPacketReady())
            EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_FINISH,
                                 {std::string(NewbieReward::kBundle), kRedPacket});
    });
    Hear(Events::EVT_GOLDEN_PIG_HIDE_TITLE, [] {
        EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_HIDE, {"ui_golden_pig", kPig});
    });
    RefreshBtn();
}

void GameTaskController::OnDisable() {
    // This override hides the base's version, which therefore has to be called by hand.
    ListeningComponent::OnDisable();
    list.clear();
}

void GameTaskController::OnShowTopTitle(const Args& args) {
    if (Game::isNewbiePlayer || args.Empty()) return;
    if (args.String(1) == kTask && FreeGuideMgr::IsValidNewTaskUI()) return;
    PushTaskInfo(args.String(0), args.String(1));
}

void GameTaskController::OnSwapTopTitle(const Args& args) {
    // A finished panel comes forward at once, but does not push aside another finished one that is
    // still on show.
    if (!IsFinished(curTask) && !IsBigMonsterBlocking()) ChangeTaskTitle(args.String(1));
}

void GameTaskController::OnHideAll() {
    // Walks over a copy, because closing sends events whose listeners could change the list. The
    // entries themselves stay, so OnResetAll can bring a panel back; curTask is emptied so that
    // the same panel does not pass for one already open.
    for (const TaskItemInfo& entry : std::vector(list)) ClosePanel(entry.prefabName);
    curTask.clear();
    ShowSwitch(false);
}

void GameTaskController::OnResetAll() {
    if (list.empty()) return;
    RefreshBtn();
    ShowTaskInfo();
}

void GameTaskController::OnNewbieRewardClaimed() {
    TaskItemInfo* task = Find(kTask);
    if (!task) return;
    // The entry stays listed until it is hidden and is only left out of this count. Of three
    // entries two remain and the switch shows; of two, one remains and it goes.
    task->isRemoveing = true;
    ShowSwitch(std::count_if(list.begin(), list.end(), [](const auto& entry) { return !entry.isRemoveing; }) > 1);
}

void GameTaskController::OnBtnRight() {
    const Vec2 bounce{0, 16};
    Audio::PlayEffect("task_switch");
    RunAction(btnRight, GAction::Sequence(GAction::MoveBy(0.2f, -bounce), GAction::MoveBy(0.2f, bounce)));
    // Waits until the button's bounce, 0.4 s in all, is over.
    CallAfter(0.5f, &GameTaskController::DelayResponse);
}

void GameTaskController::DelayResponse() {
    // The list may have emptied during the delay, and the remainder below needs a size above 0.
    if (list.empty()) return;
    const TaskItemInfo* front = Find(curTask);
    // Steps on by one and wraps round: from the third of three, index 2, it goes to 3 % 3 = 0. If
    // the current panel is no longer listed it starts with the first.
    const size_t next = front ? static_cast<size_t>(front - list.data() + 1) % list.size() : 0;
    ChangeTaskTitle(list[next].prefabName);
}

void GameTaskController::PushTaskInfo(const std::string& bundle, const std::string& name) {
    // A name is listed once only; showing it again just makes the choice anew. A name without a
    // priority is dropped.
    if (!Find(name)) {
        const auto known = taskProrityMap.find(name);
        if (known == taskProrityMap.end()) return;
        list.push_back({bundle, name, known->second});
    }
    ShowTaskInfo();
}

void GameTaskController::PopTask(const std::string& name) {
    if (std::erase_if(list, [&](const TaskItemInfo& entry) { return entry.prefabName == name; }) == 0) return;
    RefreshBtn();
    if (name != curTask) return;
    ClosePanel(name);
    // With the world boss about, nothing takes its place, and the same panel must be able to come back.
    if (IsBigMonsterBlocking()) curTask.clear();
    // Outside the monster's time curTask still names the removed panel here. GetSuitTask uses that
    // to pass from the pig to the task, even one already seen.
    ShowTaskInfo();
}

void GameTaskController::ShowTaskInfo() {
    if (IsBigMonsterBlocking()) return;
    RefreshBtn();
    // With curTask empty, the next panel to arrive plays the bar's opening animation again.
    if (list.empty()) return curTask.clear();
    ChangeTaskTitle(GetSuitTask());
}

// The first match wins: an unseen pig, then a finished task, a finished red packet, the task after
// the pig or unseen, and an unseen red packet. Failing all, it is the oldest entry, so the list
// must not be empty; ShowTaskInfo sees to that.
std::string GameTaskController::GetSuitTask() {
    const auto isUnseen = [this](std::string_view name) { return Find(name) && !Find(name)->isShowed; };
    if (isUnseen(kPig)) return kPig;
    if (IsFinished(kTask)) return kTask;
    if (IsFinished(kRedPacket)) return kRedPacket;
    if ((curTask == kPig && Find(kTask)) || isUnseen(kTask)) return kTask;
    if (isUnseen(kRedPacket)) return kRedPacket;
    return list.front().prefabName;
}

// Takes the name by value, since callers pass one that lives in the list and the closing event
// below may change the list. The bundle is copied for the same reason.
void GameTaskController::ChangeTaskTitle(std::string to) {
    if (curTask == to) return;
    if (curTask.empty()) anim->Play("game_task_title");
    TaskItemInfo* entry = Find(to);
    if (!entry) return;
    entry->isShowed = true;
    const std::string bundle = entry->bunldeName;
    // A panel that PopTask removed is no longer listed and has been closed there already.
    if (Find(curTask)) ClosePanel(curTask);
    curTask = to;
    Asset::LoadPrefab(baseObj, bundle, to);
    EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_OPEND, {to});
}

// Only the task and the red packet can be finished; any other name, the pig's included, gives
// false.
bool GameTaskController::IsFinished(std::string_view name) {
    if (!Find(name)) return false;
    return name == kTask ? NewbieTaskModel::taskInfo.isFinish : name == kRedPacket && IsRedPacketReady();
}

// The pointer leads into the vector, so it must not be kept across an insertion or removal.
GameTaskController::TaskItemInfo* GameTaskController::Find(std::string_view name) {
    const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& one) { return one.prefabName == name; });
    return entry == list.end() ? nullptr : &*entry;
}

void GameTaskController::RefreshBtn() { ShowSwitch(list.size() > 1 && !IsBigMonsterBlocking()); }

void GameTaskController::ShowSwitch(bool shown) {
    btnRight->SetActive(shown);
    tipImg->SetActive(shown);
}

REEF_COMPONENT(GameTaskManagerView);
REEF_COMPONENT(GameTaskController);

}  // namespace reef
