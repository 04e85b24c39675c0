// The newbie task in the battle's task bar, and the caption that announces a task before the bar comes.

#include "battle/hud/panels/task_title.h"

#include "activities/tasks/newbie_task/task_bar_parts.h"
#include "activities/tasks/newbie_task_model.h"
#include "battle/engine/game_view.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "net/net_sender.h"

namespace reef {
namespace {

using NewbieTaskModel::taskInfo;

constexpr float kSkillTipDelay = 10, kShineDelay = 0.7f, kClaimHintDelay = 5, kLeaveDelay = 3.5f;
constexpr float kClaimHintAfterFireTip = 0.5f;
constexpr int kFirstRoomWithClaimHint = 280020000;

// A node that isn't set is passed over, so the callers needn't test for it.
void SetShown(const ObjectRef& node, bool shown) {
    if (node) node->SetActive(shown);
}

// OnStart and each sync redraw everything from taskInfo through RefreshUI, which ends in
// ProcessJindutiao. When the count is reached, that method starts the finish show and the delayed
// claim hint. The paid reward then hides the panel, drops the item and, 3.5 seconds later, gives
// up the slot and lets the model move on to what is still queued.
class NewbieTaskTitle final : public GameTaskBaseTitle {
public:
    static void Describe(Members<NewbieTaskTitle>& m) {
        REEF_FIELDS(NewbieTaskTitle, goalFish, goalSkill, rewardIcon, rewardCount, taskName, liuguang, complete,
                    jindutiao, jinduguang, jinduShuoming, panel, staticCompleteImg, tipsAnim, tipsNode, lockTips,
                    freezeTips);
        m.Method("OnBtnGetReward", &NewbieTaskTitle::OnBtnGetReward);
        m.Method("CheckCanShowLockTips", &NewbieTaskTitle::CheckCanShowLockTips);
    }

    void OnBtnGetReward() {
        if (!taskInfo.isFinish) return;
        Audio::PlayEffect("get_click");
        // Otherwise the claim hint could still appear after the player has claimed.
        CancelCall(&NewbieTaskTitle::DelayGetReward);
        NewbieTaskModel::ReqGetReward();
    }

    /// Asks the server to tell the task again.
    void CheckCanShowLockTips() { NetSender::SendTableMsg("table_call2", "new_user_task_info"); }

    Ref<Image> goalFish, goalSkill, rewardIcon, jindutiao;
    Ref<Text> rewardCount, taskName, jinduShuoming;
    ObjectRef liuguang, complete, jinduguang, panel, staticCompleteImg, tipsAnim, tipsNode, lockTips, freezeTips;

private:
    void OnEnable() override {
        clickedGetButton = false;
        // The room decides the starting value; the fire tip's events change it afterwards.
        canShowFinishANim = Game::roomId >= kFirstRoomWithClaimHint;
        ListenEvent();
        EventCenter::Listen(NewbieTaskConst::EVT_NEWBIE_TASK_SYNC, this, &NewbieTaskTitle::SyncTask);
        EventCenter::Listen(NewbieTaskConst::EVT_NEWBIE_TASK_REWARD_GETED, this, &NewbieTaskTitle::OnRewardGeted);
        EventCenter::Listen(Events::SET_LOCK_STAT, this, &NewbieTaskTitle::OnEventSetLock);
        EventCenter::Listen(Events::EVT_FREEZE, this, &NewbieTaskTitle::OnEventFreeze);
        EventCenter::Listen(Events::EVT_FIRE_TIPS_OPEN, this, &NewbieTaskTitle::OnFireTipsOpen);
        EventCenter::Listen(Events::EVT_FIRE_TIPS_CLOSE, this, &NewbieTaskTitle::OnFireTipsClose);
        EventCenter::Listen(NewbieTaskConst::EVT_ANIM_LIUGUANG_PLAY, this, &NewbieTaskTitle::OnAnimLiuguangPlay);
    }

    // Fills the bar from the record as it stands, without waiting for the next sync.
    void OnStart() override { RefreshUI(); }

    void OnDisable() override {
        // The listeners go before PopCurTaskInfo below, which may send a sync at once; this bar
        // would otherwise redraw itself while being disabled. Every Listen in OnEnable needs its
        // Ignore here.
        EventCenter::Ignore(NewbieTaskConst::EVT_NEWBIE_TASK_SYNC, this, &NewbieTaskTitle::SyncTask);
        EventCenter::Ignore(NewbieTaskConst::EVT_NEWBIE_TASK_REWARD_GETED, this, &NewbieTaskTitle::OnRewardGeted);
        EventCenter::Ignore(Events::SET_LOCK_STAT, this, &NewbieTaskTitle::OnEventSetLock);
        EventCenter::Ignore(Events::EVT_FREEZE, this, &NewbieTaskTitle::OnEventFreeze);
        EventCenter::Ignore(Events::EVT_FIRE_TIPS_OPEN, this, &NewbieTaskTitle::OnFireTipsOpen);
        EventCenter::Ignore(Events::EVT_FIRE_TIPS_CLOSE, this, &NewbieTaskTitle::OnFireTipsClose);
        EventCenter::Ignore(NewbieTaskConst::EVT_ANIM_LIUGUANG_PLAY, this, &NewbieTaskTitle::OnAnimLiuguangPlay);
        SetShown(tipsAnim, false);
        // After DelaySwapTitle has set the flag the queue has been moved on already. A bar
        // disabled for another reason does it here.
        if (!clickedGetButton) NewbieTaskModel::PopCurTaskInfo();
        IgnoreEvent();
    }

    void SyncTask() { RefreshUI(); }

    void RefreshUI() {
        using namespace NewbieTaskBars;
        ShowRewardAndName(*rewardIcon, *rewardCount, *taskName);
        const bool isItem = IsItemGoal(), hasGoal = !taskInfo.taskIcon.empty();
        // Items and fish have an image each. At most one is shown, and neither if the task has no
        // icon.
        SetShown(goalSkill->Object(), hasGoal && isItem);
        SetShown(goalFish->Object(), hasGoal && !isItem);
        if (hasGoal) ShowGoal(isItem ? *goalSkill : *goalFish, isItem);
        // The skill tips are for a task not yet begun; a refresh with some progress schedules
        // none.
        if (!taskInfo.isFinish && taskInfo.current == 0) {
            if (taskInfo.taskName == kLockTask) Reschedule(&NewbieTaskTitle::DelayShowLockTips);
            if (taskInfo.taskName == kFreezeTask) Reschedule(&NewbieTaskTitle::DelayShowFreezeTips);
        }
        const std::vector<int> kinds = GetFishIdByTaskInfo();
        if (!taskInfo.isFinish && !kinds.empty() && GameView::inst) GameView::inst->SetTargetMark(kinds);
        ProcessJindutiao();
    }

    void Reschedule(void (NewbieTaskTitle::*step)()) {
        // Drops the call still pending, so the 10 seconds start anew with each refresh and the
        // step runs once.
        CancelCall(step);
        CallAfter(kSkillTipDelay, step);
    }

    void ProcessJindutiao() {
        jinduShuoming->SetText(NewbieTaskBars::ProgressText());
        // Not limited: a count past its target runs the light past the bar's end, and the image shows full.
        const float fill = taskInfo.total > 0 ? taskInfo.current / taskInfo.total : 1;
        jindutiao->SetFillAmount(fill);
        NewbieTaskBars::RunLight(jinduguang, fill);
        // Judged by the count and not by isFinish, which comes separately from the server and is
        // what OnBtnGetReward tests.
        isTaskFinish = NewbieTaskBars::IsCountReached();
        if (!isTaskFinish) return;
        // The lines from here to the assignment of isShowed read its old value. The first time,
        // the animated stamp and its sound play; on later refreshes of the same task the still
        // image stands in their place. Setting the flag earlier would lose the animation.
        SetShown(staticCompleteImg, taskInfo.isShowed);
        if (!NewbieTaskBars::GetFishIdByTaskInfo().empty() && GameView::inst) GameView::inst->ClearTargetMark();
        if (!taskInfo.isShowed) Audio::PlayEffect("mission_complete_seal");
        SetShown(complete, !taskInfo.isShowed);
        taskInfo.isShowed = true;
        CallAfter(kShineDelay, &NewbieTaskTitle::DelayShowLiuguang);
        CallAfter(kClaimHintDelay, &NewbieTaskTitle::DelayGetReward);
    }

    void DelayShowLockTips() { SetShown(lockTips, true); }
    // The record is read when the delay is over, so the latest canProcess decides, and false hides
    // the tip.
    void DelayShowFreezeTips() { SetShown(freezeTips, taskInfo.canProcess); }
    void DelayShowLiuguang() {
        SetShown(liuguang, true);
        SetShown(tipsNode, true);
    }
    void DelayGetReward() {
        // Tested when the call fires, not when it was scheduled, so a fire tip opened in the
        // meantime holds the hint back.
        if (canShowFinishANim) SetShown(tipsAnim, true);
    }

    /// The paid reward drops from the top of the screen and the bar makes way.
    void OnRewardGeted() {
        SetShown(panel, false);
        DropItems();
        // The panel is gone at once, but the slot is kept for 3.5 seconds more while the reward
        // drops.
        CallAfter(kLeaveDelay, &NewbieTaskTitle::DelaySwapTitle);
    }

    // Measured from the middle of the screen: a half height of 360 puts the start at y = 260.
    void DropItems() { NewbieTaskBars::DropReward(Vec2(0, Position::halfUIHeight - 100)); }

    void DelaySwapTitle() {
        EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_HIDE, {"ui_game", GameTaskConst::TITLE_NAME_NEWBIE_TASK});
        clickedGetButton = true;
        NewbieTaskModel::PopCurTaskInfo();
    }

    void OnEventSetLock(const Args& args) {
        if (args.Int(0) != Game::seatId) return;
        // Using the lock before the tip's delay is over cancels the tip; using it later hides the
        // one on show.
        CancelCall(&NewbieTaskTitle::DelayShowLockTips);
        CancelCall(&NewbieTaskTitle::CheckCanShowLockTips);
        SetShown(lockTips, false);
    }

    void OnEventFreeze(const Args& args) {
        if (args.Int(0) != Game::seatId) return;
        CancelCall(&NewbieTaskTitle::DelayShowFreezeTips);
        SetShown(freezeTips, false);
    }

    void OnFireTipsOpen() {
        canShowFinishANim = false;
        SetShown(tipsAnim, false);
    }

    void OnFireTipsClose() {
        canShowFinishANim = true;
        // A claim hint held back by the fire tip comes half a second after that closes, not after
        // the usual 5.
        if (isTaskFinish) CallAfter(kClaimHintAfterFireTip, &NewbieTaskTitle::DelayGetReward);
    }

    void OnAnimLiuguangPlay() {
        // Once the count is reached the shine stays on, whatever this event says.
        if (!isTaskFinish) SetShown(liuguang, false);
    }

    bool isTaskFinish = false, canShowFinishANim = false, clickedGetButton = false;
};

/// On the caption that announces a task: once it has played, the task's bar takes the slot.
class NewbieTaskRewukaishiAnim final : public Component {
public:
    static void Describe(Members<NewbieTaskRewukaishiAnim>& m) {
        REEF_FIELDS(NewbieTaskRewukaishiAnim, anim, parent);
        m.Method("OnAnimFinish", &NewbieTaskRewukaishiAnim::OnAnimFinish);
    }

    void OnAnimFinish() {
        constexpr float kHold = 1.8f, kShrink = 0.8f, kRise = 250;
        // The shrinking of anim and the rise of this object run side by side with equal times, so
        // both end after 1.8 + 0.8 = 2.6 seconds, and then the bar is asked for.
        RunAction(anim, GAction::Sequence(GAction::DelayTime(kHold), GAction::ScaleTo(kShrink, 0, 0, 1)));
        RunAction(Object(), GAction::Sequence(GAction::DelayTime(kHold), GAction::MoveTo(kShrink, Vec3(0, kRise, 0)),
                                              GAction::CallFunc(this, &NewbieTaskRewukaishiAnim::AskForBar)));
    }

    ObjectRef anim, parent;

private:
    void AskForBar() {
        constexpr float kLinger = 0.3f;
        EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_SHOW, {"ui_game", GameTaskConst::TITLE_NAME_NEWBIE_TASK});
        // The bar is requested first, and the caption's parent goes 0.3 seconds later.
        if (parent) Destroy(*parent, kLinger);
    }
};

}  // namespace

REEF_COMPONENT(NewbieTaskTitle);
REEF_COMPONENT(NewbieTaskRewukaishiAnim);

}  // namespace reef
