// The newbie task beside its dock button in the beginners' rooms: a pane that slides out, hides itself after a while
// unless the task is done, and points at the skills that a task asks for.

#include "activities/tasks/newbie_task/task_bar_parts.h"
#include "activities/tasks/newbie_task_model.h"
#include "battle/effects/drops/item_collect.h"
#include "battle/effects/shows/centre_stage.h"
#include "battle/engine/game_view.h"
#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/listening_component.h"
#include "core/events/skill_events.h"
#include "core/logging.h"
#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "guide/free_guide.h"
#include "guide/free_guide_hints.h"
#include "ui/docks/dock_manager.h"

namespace reef {
namespace {

using NewbieTaskModel::taskInfo;

constexpr float kAutoHideSeconds = 3.5f, kSlideSeconds = 0.5f, kHintDelay = 4, kClaimHintDelay = 5;
// Anchored x positions of the pane: where it rests when out, where a slide with fromStart begins,
// and where it rests when in.
constexpr float kShownX = 188, kStartX = -188, kHiddenX = -150;
constexpr float kHintScale = 0.6f, kClaimHintAngle = -200, kSkillHintAngle = -63;

// A sync event slides the pane out and rewrites its contents; a reward event puts it away and
// drops the reward. Three things can hold the slide back: the unlock effect, the start caption and
// a busy centre stage. Each leads to a later call of PlayTaskPaneShowAnim, from DelayShowIcon,
// OnTaskStartShown or Update, so a new reason to hold it back needs its own way of resuming.
class NewbieTaskTitleFree final : public ListeningComponent {
public:
    static void Describe(Members<NewbieTaskTitleFree>& m) {
        REEF_FIELDS(NewbieTaskTitleFree, Root, TaskName, TaskIcon, RewardIcon, RewardNumber, ProgressImage,
                    ProgressNumber, FrameEffectObj, ProgressEffectObj, CompleteFlagObj, CompleteTipsObj,
                    CompleteEffectObj, TaskStartObj, GetRewardButton, IconImg, overlay);
        m.Method("OnClickIconButton", &NewbieTaskTitleFree::OnClickIconButton);
        m.Method("OnClickGetRewardButton", &NewbieTaskTitleFree::OnClickGetRewardButton);
    }

    void OnClickIconButton() {
        // For a finished task the hide is refused, so a click then leaves the pane out.
        if (isTaskPaneVisible) return PlayTaskPaneHideAnim(false);
        PlayTaskPaneShowAnim(false);
    }

    void OnClickGetRewardButton() {
        if (!taskInfo.isFinish) return;
        Audio::PlayEffect("get_click");
        NewbieTaskModel::ReqGetReward();
    }

    ObjectRef Root, FrameEffectObj, ProgressEffectObj, CompleteFlagObj, CompleteTipsObj, CompleteEffectObj,
        TaskStartObj;
    /// The pane and the caption, which the dock's column would clip: they move to the bar and follow the button.
    ObjectRef overlay;
    Ref<Text> TaskName, RewardNumber, ProgressNumber;
    Ref<Image> TaskIcon, RewardIcon, ProgressImage, IconImg;
    Ref<Button> GetRewardButton;

private:
    void OnEnable() override {
        // After OnStart the overlay hangs under the dock manager and no longer follows this
        // object's active state, so OnEnable and OnDisable switch it by hand.
        if (overlay) overlay->SetActive(true);
        Hear(NewbieTaskConst::EVT_NEWBIE_TASK_SYNC, [this] {
            // Called even if the pane is already out, because that restarts its auto-hide time.
            PlayTaskPaneShowAnim(false);
            RefreshTaskInfo();
        });
        Hear(NewbieTaskConst::EVT_NEWBIE_TASK_REWARD_GETED, [this] {
            // The hide has to be the immediate one: the sliding one does nothing while the task is
            // finished.
            PlayTaskPaneHideAnim(true);
            ShowDropItems();
            // A claim hint still waiting out its delay would otherwise point at a pane that has
            // gone.
            CancelCall(&NewbieTaskTitleFree::ShowGetRewardHintEffect);
        });
        Hear(Events::SET_LOCK_STAT, [this](const Args& args) {
            // The first argument is a seat; another player's lock leaves the hint alone. The
            // freeze event below works alike.
            if (args.Int(0) == Game::seatId) HideLockHintEffect();
        });
        Hear(Events::EVT_FREEZE, [this](const Args& args) {
            if (args.Int(0) == Game::seatId) HideFrozenHintEffect();
        });
        Hear(NewbieTaskConst::EVT_SHOW_MID_TIPS, &NewbieTaskTitleFree::PlayTaskStart);
    }

    void OnStart() override {
        // Keeping the world position stops the overlay from jumping when its parent changes.
        if (DockManager::inst) overlay->SetParent(DockManager::inst->Object(), Keep::World);
        TaskStartObj->SetActive(false);
        GetRewardButton->onClick.Add(this, &NewbieTaskTitleFree::OnClickGetRewardButton);
        if (const auto toggle = IconImg->GetComponent<Button>())
            toggle->onClick.Add(this, &NewbieTaskTitleFree::OnClickIconButton);
        if (!FreeGuideMgr::RemoveAndCheckFirstUnlock("DockFreeNewbieTask")) return ShowAndRefresh();
        // Until DelayShowIcon clears this flag, PlayTaskPaneShowAnim returns early, so a sync that
        // arrives during the unlock effect updates the contents without sliding the pane out.
        isPlayingUnlock = true;
        Root->SetActive(false);
        IconImg->Object().SetActive(false);
        GameEffectItemCollect::Unlock(Object(), "task", IconImg->Object().Position());
        CallAfter(FreeGuideDefine::DelayShowIcon, &NewbieTaskTitleFree::DelayShowIcon);
    }

    void DelayShowIcon() {
        IconImg->Object().SetActive(true);
        isPlayingUnlock = false;
        ShowAndRefresh();
    }

    void ShowAndRefresh() {
        PlayTaskPaneShowAnim(true);
        RefreshTaskInfo();
    }

    void LateUpdate() override {
        // The overlay is not a child of the button any more, so the button's position is copied
        // over in each frame.
        if (overlay) overlay->SetPosition(Object().Position());
    }

    void OnDisable() override {
        ListeningComponent::OnDisable();
        if (overlay) overlay->SetActive(false);
    }

    void OnDestroy() override {
        if (overlay) Destroy(overlay);
    }

    void Update() override {
        // A band or a win across the middle comes first: the pane steps aside while it is up, and comes back after.
        if (CentreStage::Busy()) {
            if (isTaskPaneVisible) {
                // Must be set before the hint is touched below: ShowGetRewardHintEffect then takes
                // its waiting branch and merely records that the hint is due.
                steppedAside = true;
                // SlideOut is called directly because PlayTaskPaneHideAnim would refuse for a
                // finished task.
                SlideOut();
                // The claim's pointer goes with the pane, and points again once it is back.
                if (CompleteTipsObj->ActiveSelf()) {
                    HideGetRewardHintEffect();
                    ShowGetRewardHintEffect();
                }
            }
        } else if (steppedAside) {
            // Cleared before the show, which may set it again if it finds the stage busy.
            steppedAside = false;
            PlayTaskPaneShowAnim(false);
            // The hint waits for the slide of 0.5 seconds, so that it is placed when the pane has
            // arrived.
            if (claimHintWaits && taskInfo.isFinish)
                CallAfter(kSlideSeconds, &NewbieTaskTitleFree::ShowGetRewardHintEffect);
            claimHintWaits = false;
        }
        if (!isTaskPaneVisible) return;
        // The time runs while the pane is out. The flag allows one attempt per show: for a
        // finished task the hide is refused, and without the flag it would be tried again in every
        // frame.
        if ((autoHideTimer += Time::Delta()) >= kAutoHideSeconds && !autoHideFired) {
            autoHideFired = true;
            PlayTaskPaneHideAnim(false);
        }
        // The finish effect starts here and not in UpdateTaskProgress, so a task finished while
        // the pane is in gets it once the pane is out.
        if (isStampVisbile && !CompleteEffectObj->ActiveSelf()) CompleteEffectObj->SetActive(true);
    }

    void PlayTaskPaneShowAnim(bool fromStart) {
        // Reset ahead of the early returns, so that a call for a pane already out gives it another
        // full 3.5 seconds.
        autoHideTimer = 0;
        autoHideFired = false;
        if (isPlayingUnlock || isPlayingTaskStart || isTaskPaneVisible) return;
        if (CentreStage::Busy()) {
            // Nothing slides now; Update sees this flag when the stage is free and calls this
            // method again.
            steppedAside = true;
            return;
        }
        // Flips when the slide begins, not when it ends, so a click during the slide already turns
        // it round.
        isTaskPaneVisible = true;
        const Vec2 target = AnchoredToLocal(kShownX);
        if (fromStart) Root->SetLocalPosition(AnchoredToLocal(kStartX));
        StopAllActions(Root);
        // Show also brings back a Root that OnStart switched off for the unlock effect.
        RunAction(Root, GAction::Sequence(GAction::Show(), GAction::MoveTo(kSlideSeconds, target)));
    }

    void PlayTaskPaneHideAnim(bool atOnce) {
        if (atOnce) {
            // A slide in progress would carry the pane on from the position set next.
            StopAllActions(Root);
            Root->SetLocalPosition(AnchoredToLocal(kHiddenX));
            isTaskPaneVisible = false;
            return;
        }
        // A finished task keeps its pane out until the reward is paid or the centre stage needs
        // the room.
        if (taskInfo.isFinish || !isTaskPaneVisible) return;
        SlideOut();
    }

    void SlideOut() {
        isTaskPaneVisible = false;
        StopAllActions(Root);
        RunAction(Root, GAction::Sequence(GAction::Show(), GAction::MoveTo(kSlideSeconds, AnchoredToLocal(kHiddenX))));
    }

    /// The local position at which the pane stands at that anchored x.
    Vec2 AnchoredToLocal(float x) const {
        // Anchored and local position differ by a constant shift, so the distance still to go in
        // one is the same in the other. At anchored x = -150, a target of 188 adds 338 to the
        // local x. The y goes to anchored 0 as well.
        const Vec2 offset = Vec2(x, 0) - Root->AnchoredPosition();
        return Vec2(Root->LocalPosition()) + offset;
    }

    void RefreshTaskInfo() {
        using namespace NewbieTaskBars;
        if (taskInfo.taskName.empty()) {
            GameLogger::LogErrorFormat("Task {0} name is null or empty.", taskInfo.taskId);
            // Switching the object off runs OnDisable, which hides the overlay too.
            return Object().SetActive(false);
        }
        ShowRewardAndName(*RewardIcon, *RewardNumber, *TaskName);
        TaskIcon->Object().SetActive(!taskInfo.taskIcon.empty());
        if (!taskInfo.taskIcon.empty()) {
            // The holder enlarges the small pictures of skills and items; a fish's would stick out of the pane.
            constexpr float kSmallPictureScale = 1.8f;
            const bool item = IsItemGoal();
            ShowGoal(*TaskIcon, item);
            // The holder's scale multiplies the one set by ShowGoal: an ordinary item ends at 0.23
            // * 1.8 = 0.414, while a fish stays at 1.
            if (const ObjectRef holder = TaskIcon->Object().Parent())
                holder->SetLocalScale(Vec3(item ? kSmallPictureScale : 1.f));
        }
        if (!taskInfo.isFinish) {
            if (taskInfo.taskName == kLockTask) {
                // Each refresh replaces the pending call, so the 4 seconds count from the latest
                // one and the hint isn't sent several times over.
                CancelCall(&NewbieTaskTitleFree::ShowLockHintEffect);
                CallAfter(kHintDelay, &NewbieTaskTitleFree::ShowLockHintEffect);
            }
            if (taskInfo.taskName == kFreezeTask) {
                CancelCall(&NewbieTaskTitleFree::ShowFrozenHintEffect);
                CallAfter(kHintDelay, &NewbieTaskTitleFree::ShowFrozenHintEffect);
            }
        }
        const std::vector<int> kinds = GetFishIdByTaskInfo();
        // The marks set here are taken off in UpdateTaskProgress when the task is first seen
        // finished.
        if (!taskInfo.isFinish && !kinds.empty() && GameView::inst) GameView::inst->SetTargetMark(kinds);
        UpdateTaskProgress();
    }

    void UpdateTaskProgress() {
        ProgressNumber->SetText(NewbieTaskBars::ProgressText());
        // Counted in whole units, as the label counts them.
        const auto total = static_cast<int>(taskInfo.total), count = static_cast<int>(taskInfo.current);
        // 3 of 5 gives 0.6, and 7 of 5 is held at 1. A total of 0 or less shows a full bar, which
        // also avoids the division.
        const float fill = total > 0 ? static_cast<float>(std::clamp(count, 0, total)) / static_cast<float>(total) : 1;
        ProgressImage->SetFillAmount(fill);
        NewbieTaskBars::RunLight(ProgressEffectObj, fill);
        HideGetRewardHintEffect();
        CompleteTipsObj->SetActive(false);
        FrameEffectObj->SetActive(false);
        isStampVisbile = taskInfo.isFinish;
        CompleteFlagObj->SetActive(taskInfo.isFinish);
        if (!taskInfo.isFinish) return CompleteEffectObj->SetActive(false);
        // From here on it runs once per task: the model clears isShowed when it queues a new task
        // id, and further syncs of the same task don't repeat the seal's sound.
        if (taskInfo.isShowed) return;
        taskInfo.isShowed = true;
        if (!NewbieTaskBars::GetFishIdByTaskInfo().empty() && GameView::inst) GameView::inst->ClearTargetMark();
        Audio::PlayEffect("mission_complete_seal");
        CallAfter(kClaimHintDelay, &NewbieTaskTitleFree::ShowGetRewardHintEffect);
    }

    void ShowDropItems() { NewbieTaskBars::DropReward(Vec2(-300, 150)); }

    void HideGetRewardHintEffect() { FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::NewbieTask); }

    void ShowGetRewardHintEffect() {
        // While the pane is aside the hint is put off; Update schedules it again after the pane's
        // return.
        if (steppedAside) {
            claimHintWaits = true;
            CompleteTipsObj->SetActive(false);
            FrameEffectObj->SetActive(false);
            return;
        }
        FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::NewbieTask, overlay,
                                                     CompleteFlagObj->Position(), kHintScale, kClaimHintAngle);
        CompleteTipsObj->SetActive(true);
        FrameEffectObj->SetActive(true);
    }

    void ShowSkillHint(EFreeGuideHintType kind, std::string_view slot) {
        const Ref<DockManager> docks = DockManager::inst;
        // The slot is the name of the skill's button under the dock manager. Without docks or
        // without that button no hint is sent.
        const ObjectRef button = docks ? docks->Object().Find(slot) : nullptr;
        if (button)
            FreeGuideHintMgr::SendShowFreeGuideHintEvent(kind, overlay, button->Position(), kHintScale,
                                                         kSkillHintAngle);
    }

    void ShowLockHintEffect() { ShowSkillHint(EFreeGuideHintType::LockSkill, "bottom01"); }
    void ShowFrozenHintEffect() { ShowSkillHint(EFreeGuideHintType::FrozenSkill, "bottom02"); }

    void HideLockHintEffect() {
        // The skill may be used before the hint appears or after, so both the pending call and a
        // hint already up are dealt with.
        CancelCall(&NewbieTaskTitleFree::ShowLockHintEffect);
        FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::LockSkill);
    }

    void HideFrozenHintEffect() {
        CancelCall(&NewbieTaskTitleFree::ShowFrozenHintEffect);
        FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::FrozenSkill);
    }

    /// The caption runs in from the right to the middle and then into the pane, which then slides out.
    void PlayTaskStart() {
        constexpr float kWait = 1.5f, kPause = 1;
        // The model sends the caption's event ahead of the sync, so this flag is already up when
        // the sync asks for the pane; the slide then waits for OnTaskStartShown.
        isPlayingTaskStart = true;
        const float width = Screen::UiSize().x;
        // The canvas has its origin in the middle of the screen.
        const Vec3 centre{0, Object().Position().y, 0};
        // Brings the screen's middle into this object's local space. The 1 as fourth component
        // makes the matrix's translation count: with the button at x = -500, unscaled and
        // unrotated, the result is 500.
        const float middle = (glm::inverse(Object().WorldMatrix()) * Vec4(centre, 1)).x;
        TaskStartObj->SetLocalPosition(Vec3(width, 0, 0));
        // The steps take 1.5 + 0.5 + 1 + 0.5 = 3.5 seconds before the pane is called.
        RunAction(TaskStartObj,
                  GAction::Sequence(GAction::DelayTime(kWait),
                                    GAction::CallFunc(this, [] { Audio::PlayEffect("mission_start"); }),
                                    GAction::Show(), GAction::MoveTo(kSlideSeconds, Vec3(middle, 0, 0)),
                                    GAction::DelayTime(kPause), GAction::MoveTo(kSlideSeconds, Vec3(0, 0, 0)),
                                    GAction::CallFunc(this, &NewbieTaskTitleFree::OnTaskStartShown), GAction::Hide()));
    }

    void OnTaskStartShown() {
        // Has to be cleared first, or the show below would return at once.
        isPlayingTaskStart = false;
        PlayTaskPaneShowAnim(true);
    }

    float autoHideTimer = 0;
    bool autoHideFired = false;
    /// Whether the pane keeps out of the way of what holds the middle, to come back once it is free.
    bool steppedAside = false, claimHintWaits = false;
    bool isPlayingUnlock = false, isPlayingTaskStart = false, isTaskPaneVisible = false, isStampVisbile = false;
};

}  // namespace

REEF_COMPONENT(NewbieTaskTitleFree);

}  // namespace reef
