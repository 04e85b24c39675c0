// The pearl event's button: in the lobby it opens the event's window; in a battle it shows the task's progress, takes
// the pearls that fly from caught fish, and claims each task's reward.

#include "activities/battle_events/pearl/pearl_add_num.h"
#include "activities/battle_events/pearl/pearl_reward.h"
#include "activities/battle_events/pearl_gift_data.h"
#include "battle/effects/drops/item_collect.h"
#include "battle/effects/drops/item_flights.h"
#include "battle/effects/effect_support.h"
#include "battle/effects/game_effect.h"
#include "battle/engine/battle_world.h"
#include "battle/protocol/game.h"
#include "boot/downloads/res.h"
#include "config/items.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/chance_events.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "guide/free_guide.h"
#include "net/requests/activities.h"
#include "net/requests/battle_events.h"
#include "player/hall.h"
#include "ui/notices/common_tips.h"
#include "ui/rewards/game_reward_view.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

namespace Data = PearlGiftData;
constexpr std::string_view kBundle = "ui_activity_pearlgift";
constexpr int kOpenedBi = 120211;
// Limits the flying icons, not the number on the label.
constexpr int kMostIcons = 5;
constexpr float kTick = 0.02f, kHidePanelSeconds = 3, kOverSeconds = 5, kUnlockSeconds = 5;
constexpr int kLongestCountdown = 86400;  // a day; longer ones show no clock

// Drops the fraction, so 3.9 pearls count as 3.
int Whole(float count) { return static_cast<int>(count); }

bool WindowOpen(const ObjectRef& window) { return window && window->ActiveInHierarchy(); }

}  // namespace

// Two shared records carry the progress: `msgPearlGiftTaskInfo` holds the count that the bar
// shows, `fishCreatePearl` the newer count that it should reach. ShowAddAnim moves the bar from
// the first to the second, FinishAt commits the result, and TakeOverNextTask sets both up for the
// next task after a claim.
class PearlGiftBtn final : public ListeningComponent {
    using Self = PearlGiftBtn;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, gzItemName, button, precentObj, activityOverObj, showAddNumText, showPrecent, _slider,
                    sliderEffect, countDownText, sliderAddnumEffect, claimFrame, rewardIcon, rewardTip,
                    game_pearlActivity, duration, hasListen, storeOpenReward, to, from, detalAdd, storeAdd, storeTime);
        m.Method("OnBtnPearlGift", &Self::OnBtnPearlGift);
        m.Method("OnBtnGetCurrentReward", &Self::OnBtnGetCurrentReward);
        m.Method("ShowAddAnim", &Self::ShowAddAnimWith);
        m.Method("BossDrop", &Self::BossDrop);
    }

    std::string gzItemName{PearlReward::gzItemName};
    ObjectRef button;  ///< the round button itself
    ObjectRef precentObj, activityOverObj, sliderEffect, sliderAddnumEffect, claimFrame, game_pearlActivity;
    Ref<Text> showAddNumText, showPrecent, countDownText;
    Ref<Slider> _slider;
    Ref<Image> rewardIcon;
    Ref<ActivityTipsPointer> rewardTip;
    // Seconds that the bar takes to grow to a new count.
    float duration = 0.5f;

private:
    void OnEnable() override {
        if (!sliderEffect) sliderEffect = Object().Find("Fill Area/Fill/btnPearlGift_jdt01");
        // Outside a battle the method ends here, so the lobby's button hears none of the events
        // below.
        if (World::SceneName() != "game") return precentObj->SetActive(false);
        // Mirrors the panels: on the left side they open to the right at +150, on the right side
        // to the left at -150.
        const float side = Data::isLeft ? 1 : -1;
        Object().SetLocalPosition(Vec3(Data::isLeft ? 0 : -40, 0, 0));
        precentObj->SetLocalPosition(Vec3(150 * side, -4, 0));
        if (const ObjectRef background = activityOverObj->Find("img_bg"))
            background->SetLocalPosition(Vec3(132 * side, -4, 0));
        activityOverObj->SetActive(false);
        precentObj->SetActive(false);
        Hear(Events::ZHENZHU_CREATE, &Self::OnPearlCreate);
        Hear(Events::ZHENZHU_FINISH_TASK, &Self::OnFinishTask);
        Hear(Events::ZHENZHU_ENTER_FINISH_TASK, &Self::OnEnterFinishTask);
        Hear(Events::LOTTERY_REWARD_ANI_FINISH, &Self::OnRewardShown);
        Hear(Events::ZHENZHU_UPDATE_TASK, &Self::RefreshProgress);
        hasListen = true;
    }

    void OnDisable() override {
        ListeningComponent::OnDisable();
        if (std::exchange(hasListen, false)) CancelCall(&Self::CountDown);
        activityOverObj->SetActive(false);
    }

    void OnStart() override {
        // On the first unlock the button takes no touches for five seconds while the unlock effect
        // plays, and the progress is drawn after that. Otherwise it is drawn at once.
        if (!FreeGuideMgr::RemoveAndCheckFirstUnlock("DockFreePearlGift")) return RefreshProgress();
        SetTouchable(false);
        GameEffectItemCollect::Unlock(Object(), "pearl", button->Position());
        CallAfter(kUnlockSeconds, [this] {
            SetTouchable(true);
            RefreshProgress();
        });
    }

    void SetTouchable(bool on) {
        if (const auto image = button->GetComponent<Image>()) image->SetEnabled(on);
        if (const auto press = button->GetComponent<Button>()) press->SetEnabled(on);
    }

    // Points into the shared record, so the result is good only as long as that record is not
    // replaced. Null until the task info has come.
    static TaskInfo* CurrentTask() {
        return Data::msgPearlGiftTaskInfo ? &Data::msgPearlGiftTaskInfo->taskInfo : nullptr;
    }

    void OnBtnPearlGift() {
        BI::Inst().ReportBiJustOnce(kOpenedBi);
        // Outside a battle the window loads from the callback, and only when that reports the
        // "activity" group as present.
        if (!Game::playing) {
            Res::SyncGroups(nullptr,
                            Callback<void(bool)>(this,
                                                 [](bool present) {
                                                     if (present) UIPopup::Load(kBundle, "activity_pearlgift");
                                                 }),
                            {"activity"});
            return;
        }
        // With the time used up, a tap ends the event instead of opening the window.
        if (Data::msgPearlGiftTaskInfo && Data::msgPearlGiftTaskInfo->countdown_sec <= 0) return EndActivity();
        game_pearlActivity = UIPopup::Load(kBundle, "activity_pearlgift_game");
    }

    // Reached from a tap after the end and from the delayed call in CountDown. It may run with no
    // window open.
    void EndActivity() {
        activityOverObj->SetActive(false);
        if (game_pearlActivity) Destroy(game_pearlActivity);
        EventCenter::Trigger(Events::ZHENZHU_ACTIVITY_OVER);
    }

    // Redraws the panel and decides whether it stays: a finished task keeps it open with the claim
    // frame, an unfinished one lets it hide after three seconds.
    void RefreshProgress() {
        const TaskInfo* task = CurrentTask();
        if (!task) return;
        ProgressUISet();
        // A hide left over from an earlier refresh would otherwise close the panel while a reward
        // waits to be claimed.
        CancelCall(&Self::HidePanel);
        if (task->current_peal_count >= task->require_peal_count) {
            precentObj->SetActive(true);
            claimFrame->SetActive(true);
        } else {
            CallAfter(kHidePanelSeconds, &Self::HidePanel);
        }
        CancelCall(&Self::CountDown);
        CallEvery(0, 1, &Self::CountDown);
    }

    void HidePanel() { precentObj->SetActive(false); }

    // Takes the count as a parameter because Grow draws values in between that are not stored in
    // the task.
    void DrawBar(float current, float required) {
        const float value = PearlReward::Fill(current, required);
        _slider->SetValue(value);
        if (sliderEffect) sliderEffect->SetLocalScale(Vec3(value, 1, 1));
        showPrecent->SetText(PearlReward::Progress(current, required));
        // Keeps an open game window in step with this bar; the fraction is cut off on the way.
        if (WindowOpen(game_pearlActivity)) EventCenter::Trigger(Events::ZHENZHU_UPDATE_SLIDER, {Whole(current)});
    }

    // Needs a current task: it dereferences without a check, so callers test for null first.
    void ProgressUISet() {
        const TaskInfo& task = *CurrentTask();
        DrawBar(task.current_peal_count, task.require_peal_count);
        PearlReward::Show(task, *rewardIcon, rewardTip.Get(), {.countFrom = 2});
    }

    void CountDown() {
        if (!Data::msgPearlGiftTaskInfo) return;
        // Shows the value from before the decrement. With 1 second left it shows 1 and stores 0,
        // and the next tick reads 0 and ends the event. The time is counted in the shared record,
        // which is also where OnBtnPearlGift looks.
        storeTime = Data::msgPearlGiftTaskInfo->countdown_sec--;
        if (storeTime <= 0) {
            // Stopping the timer first keeps later ticks from scheduling EndActivity again.
            CancelCall(&Self::CountDown);
            precentObj->SetActive(false);
            activityOverObj->SetActive(true);
            CallAfter(kOverSeconds, [this] { EndActivity(); });
            return;
        }
        countDownText->Object().SetActive(storeTime <= kLongestCountdown);
        countDownText->SetText(PearlReward::Clock(storeTime));
    }

    // Where the button's parent stands within the effect layer that the flights move in: its own local position
    // belongs to another layer, and the pearls would land beside the button on any screen but one.
    Vec2 Target() const {
        const ObjectRef parent = Object().Parent();
        return GameEffect::inst && parent ? Vec2(GameEffect::inst->Object().ToLocal(parent->Position())) : Vec2(0);
    }

    // The pearls start at the fish while the world still knows it, and otherwise from the middle
    // of the screen.
    void OnPearlCreate() {
        const Ref<BattleWorld> world = BattleWorld::Current();
        const int fishId = Data::fishCreatePearl ? Data::fishCreatePearl->fish_id : 0;
        const bool known = world && world->GetFishByFishId(fishId);
        FlyPearls(known ? world->GetFishPosUI(fishId) : Vec2(0));
    }

    /// A boss's pearls burst from the middle of the screen.
    void BossDrop() { FlyPearls(Vec2(0)); }

    // At most five icons fly, but the label gets the full count: 12 pearls send 5 icons and show
    // "+12". A drop of less than one whole pearl flies nothing.
    void FlyPearls(Vec2 from) {
        if (Hall::pearl_res == "peal") Audio::PlayEffect("activity_pearlgift_drop_pearl");
        const int count = Data::fishCreatePearl ? Whole(Data::fishCreatePearl->drop_num) : 0;
        if (count <= 0 || !GameEffect::inst) return;
        GameEffect::inst->PearlFly(from, Target(), Callback<void()>(this, [this, count] { ShowAddAnim(count); }),
                                   std::min(count, kMostIcons));
    }

    // An event without arguments brings no number to show, so the label is cleared and the count
    // is committed directly.
    void OnEnterFinishTask(const Args& args) { args.Empty() ? ShowAddAnim(std::nullopt) : ShowAddAnim(args.Int(0)); }
    void ShowAddAnimWith(int count) { ShowAddAnim(count); }

    // Brings the bar to the newest count. With a number and a label, FinishAt waits for the label
    // to show its entry; without either, it runs at once.
    void ShowAddAnim(std::optional<int> count) {
        TaskInfo* task = CurrentTask();
        // While a claim's popup is open nothing moves; OnRewardShown calls this again later.
        if (storeOpenReward || !task || !Data::fishCreatePearl) return;
        to = Data::fishCreatePearl->taskInfo.current_peal_count;
        // Read before FinishAt can run, since that overwrites the task's count with `to` and the
        // starting point would be lost.
        from = task->current_peal_count;
        ProgressUISet();
        const auto label = showAddNumText->GetComponent<PearlAddNum>();
        if (count && label) {
            label->AddNum(*count, Callback<void()>(this, [this] { FinishAt(); }));
        } else {
            if (label) label->Clear();
            FinishAt();
        }
        // Nothing to grow, as when the same total comes twice.
        if (to <= from) return;
        precentObj->SetActive(true);
        // 0.5 seconds in ticks of 0.02 make 25 steps, so going from 10 to 60 adds 2 per tick.
        detalAdd = (to - from) / (duration / kTick);
        storeAdd = from;
        // Switching it off and on again restarts an effect that is still active from the previous
        // gain.
        sliderAddnumEffect->SetActive(false);
        sliderAddnumEffect->SetActive(true);
        // A growth still under way is replaced, so `storeAdd` does not advance twice per tick.
        CancelCall(&Self::Grow);
        CallEvery(kTick, kTick, &Self::Grow);
    }

    // One tick of the growth. Below the target it only draws; the task's count stays untouched
    // until the target is reached.
    void Grow() {
        TaskInfo* task = CurrentTask();
        if (!task) return CancelCall(&Self::Grow);
        storeAdd += detalAdd;
        if (storeAdd < to) return DrawBar(storeAdd, task->require_peal_count);
        CancelCall(&Self::Grow);
        // A count past the requirement is drawn as exactly full: 120 of 100 shows as 100 of 100.
        // Storing it is left to FinishAt.
        if (to >= task->require_peal_count) {
            DrawBar(task->require_peal_count, task->require_peal_count);
        } else {
            task->current_peal_count = to;
            showPrecent->SetText(PearlReward::Progress(to, task->require_peal_count));
        }
    }

    // Commits the target and redraws from it. The growth stops first, or a later tick would draw
    // an older value over the final one.
    void FinishAt() {
        CancelCall(&Self::Grow);
        if (TaskInfo* task = CurrentTask()) task->current_peal_count = to;
        RefreshProgress();
    }

    // The claim frame goes without waiting for the reply. RefreshProgress brings it back if the
    // count still meets the requirement.
    void OnBtnGetCurrentReward() {
        const TaskInfo* task = CurrentTask();
        if (!task) return;
        NetSender::FinishPearlTask("game", "peal_present_reward", task->task_id);
        claimFrame->SetActive(false);
    }

    // A reward in pearls goes straight into the bar, with no popup. For another reward the popup
    // comes first, and the bar continues from OnRewardShown.
    void OnFinishTask() {
        const Shared<MsgPearlPresentReward>& result = Data::msgPearlPresentReward;
        if (!result || !result->success) return;
        if (!result->rewards.empty() && result->rewards.front().name == gzItemName) {
            NetSender::SendBallInkoHeatProInfo(false);
            TakeOverNextTask();
            ShowAddAnim(std::nullopt);
        } else if (!result->rewards.empty()) {
            ShowRewardPopup(result->rewards.front());
        }
        TakeOverNextTask();
    }

    void ShowRewardPopup(const MsgGrowUpRewardItemData& reward) {
        const auto popup = UIPopup::Load<GameRewardView>("ui_common", "reward_5", false);
        if (!popup) return;
        popup->ShowReward({MsgGiftItem(Config::GetItemId(reward.name), reward.count)});
        if (const ObjectRef head = popup->Object().Find("head"))
            Asset::LoadPrefab(head, "ui_effect", "gxhd_eff_yanhua");
        Audio::StopEffect("reward");
        Audio::PlayEffect("get_reward_firework");
        // Set only once a popup exists: the flag is cleared in OnRewardShown alone, and until then
        // ShowAddAnim does nothing.
        storeOpenReward = true;
    }

    /// Pearls beyond the claimed task count towards the next.
    static void TakeOverNextTask() {
        const Shared<MsgPearlPresentReward>& result = Data::msgPearlPresentReward;
        if (!result || !result->task_info || !Data::msgPearlGiftTaskInfo) return;
        const TaskInfo& next = *result->task_info;
        // Both records get the new requirement, id and items; their counts are set apart below.
        for (TaskInfo* task : {&Data::msgPearlGiftTaskInfo->taskInfo,
                               Data::fishCreatePearl ? &Data::fishCreatePearl->taskInfo : nullptr}) {
            if (!task) continue;
            task->require_peal_count = next.require_peal_count;
            task->task_id = next.task_id;
            task->items = next.items;
        }
        // ShowAddAnim returns early without this record, so one is made from the reply when no
        // pearls have come yet.
        if (!Data::fishCreatePearl) {
            Data::fishCreatePearl = std::make_shared<MsgPearlGiftTaskInfo>();
            Data::fishCreatePearl->taskInfo = next;
            Data::fishCreatePearl->countdown_sec = result->countdown_sec;
        }
        // The shown count restarts at 0 while the target keeps the surplus: with 30 pearls left
        // over, the next growth runs from 0 to 30.
        Data::msgPearlGiftTaskInfo->taskInfo.current_peal_count = 0;
        Data::fishCreatePearl->taskInfo.current_peal_count = next.current_peal_count;
        // The old drop is spent; with 0 here FlyPearls sends nothing until a new one is recorded.
        Data::fishCreatePearl->drop_num = 0;
    }

    // The flag tells this button's own popup from other rewards that end with the same event.
    void OnRewardShown() {
        const Shared<MsgPearlPresentReward>& result = Data::msgPearlPresentReward;
        if (!storeOpenReward || !result || !Data::msgPearlGiftTaskInfo) return;
        // Cleared before ShowAddAnim below, which would otherwise return at once.
        storeOpenReward = false;
        if (!result->task_info) return;
        const TaskInfo& next = *result->task_info;
        // A next reward that is itself pearls gets no flight.
        if (!next.items.empty() && next.items.front().name != gzItemName) FlyReward(next.items.front());
        ShowAddAnim(std::nullopt);
    }

    /// The next task's reward shows where the button is.
    void FlyReward(const MsgGrowUpRewardItemData& reward) {
        constexpr int kFirstMoney = 101, kLastMoney = 103;
        if (!GameEffect::inst) return;
        const auto flight = Effects::Load<GameEffectItemFly>(GameEffect::inst->Object(), "item_fly");
        if (!flight) return;
        flight->itemId = Config::GetItemId(reward.name);
        flight->itemCount = reward.count;
        flight->ptFrom = Vec2(0);
        flight->ptTo = Target();
        // Items 101 to 103 fly at 1.3 times their size, others at 0.8.
        const bool money = flight->itemId >= kFirstMoney && flight->itemId <= kLastMoney;
        flight->Object().SetLocalScale(money ? 1.3f : 0.8f);
    }

    bool hasListen = false;
    bool storeOpenReward = false;  ///< the bar waits until the claim's popup has shown
    // The growth's target, its start, the step per tick and the value now drawn, all in pearls.
    // FinishAt reads `to` later, so a newer ShowAddAnim also moves the target of a label entry
    // still waiting.
    float to = 0, from = 0, detalAdd = 0, storeAdd = 0;
    // Seconds left as of the last tick.
    int storeTime = 0;
};

REEF_COMPONENT(PearlGiftBtn);

}  // namespace reef
