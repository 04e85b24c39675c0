// The red packets' two bars in the battle: one in the task bar's slot, and one on the money-gift button of a new
// player.

#include <cmath>

#include "activities/board/board_panels.h"
#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/newbie_reward/red_packet_bar.h"
#include "battle/effects/drops/item_collect.h"
#include "battle/hud/panels/task_title.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/constants.h"
#include "core/assets/asset.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "core/utils/server_clock.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/free_guide.h"
#include "guide/free_guide_hints.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace NewbieReward {

constexpr char kAtlas[] = "atlas_newbie_reward";
constexpr int64_t kMsPerSecond = 1000;

BarState GetBarState() {
    if (costChipCongfig.empty()) return BarState::Unknown;
    // Asked before the count, because leftLotteryCount is 0 in the last room as well and would
    // give UsedUp, whose caption promises another room.
    if (isLotteryFinish) return BarState::Finished;
    if (leftLotteryCount <= 0) return BarState::UsedUp;
    // needCostChip falls below 0 when an info reports more coins spent than the threshold asks;
    // that is a ready draw too.
    return needCostChip <= 0 ? BarState::Ready : BarState::Shooting;
}

// The model counts shots only on a message or a shot, so a bar made later counts again for the
// cannon now in use. Without a players object the last count stands; an empty seat or a seat
// without a weapon counts as multiple 1.
void CountShotsAtOwnCannon() {
    if (!Game::players) return;
    const auto seat = Game::players->Get(Game::seatId);
    const int multiple = seat && seat->curWeapon ? seat->curWeapon->multiple : 1;
    needFireNum = std::ceil(needCostChip / std::max(multiple, 1));
}

// The model's time left stays as the info gave it: the end is reckoned from the info's arrival.
bool CountDown(int64_t& localLeftTime) {
    // Tests the value left by the previous call, so the end takes effect one call after it was
    // measured.
    if (localLeftTime < 0) {
        // The flag is shared: once it is off, OnFireResponse stops counting and NewbieRewardView
        // no longer asks for a panel.
        isShowNewbieTask = false;
        return false;
    }
    // Integer division drops toward zero, so up to 999 ms past the end still gives 0. At 1000 ms
    // past it gives -1, this call still returns true, and the next one returns false.
    localLeftTime = (EndTick() - Utils::Tick()) / kMsPerSecond;
    return true;
}

void OpenMainWindow() { LoadUnderView(kBundle, "newbie_reward_view"); }

}  // namespace NewbieReward

namespace {

using NewbieReward::BarState;

bool IsIos() { return Global::platform == "ios"; }

// An empty reference is skipped, so a graphic that a template does not have needs no check by the
// caller.
void SetShown(const Ref<Graphic>& graphic, bool shown) {
    if (graphic) graphic->Object().SetActive(shown);
}

/// The light at the end of a fill of this share.
void PlaceLight(const Ref<Image>& light, float progress) {
    constexpr float kTrackLength = 154, kRise = 3;
    // A progress of 0.5 puts the light at x = 77 on the track of 154.
    if (light) light->Object().SetLocalPosition(Vec3(progress * kTrackLength, kRise, 0));
}

/// Asks the task bar for the red packets' panel once the table has settled.
class NewbieRewardView final : public Component {
public:
    static void Describe(Members<NewbieRewardView>& m) {
        m.Method("OnEventShowEnd", &NewbieRewardView::OnEventShowEnd);
    }

    void OnEventShowEnd() {
        if (NewbieReward::isShowNewbieTask)
            EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_SHOW,
                                 {std::string(NewbieReward::kBundle), GameTaskConst::TITLE_NAME_NEWBIE_REWARD});
    }

private:
    // The flag is read when the delayed call comes, not now, so an info that arrives within that
    // second still brings up the panel.
    void OnStart() override { CallAfter(1, &NewbieRewardView::OnEventShowEnd); }
};

/// The panel in the task bar's slot.
class NewbieRewardTitle final : public GameTaskBaseTitle {
public:
    static void Describe(Members<NewbieRewardTitle>& m) {
        REEF_FIELDS(NewbieRewardTitle, nextRoom, proBg, pro, needFireTip, textNeedFire, tapToLottery, lightImg,
                    completeImg, rewardImg, titleImg, lightDot, ani, animate);
        m.Method("OnBtnPanel", &NewbieRewardTitle::OnBtnPanel);
        m.Method("OnEventCloseTitle", &NewbieRewardTitle::OnEventCloseTitle);
        m.Method("OnEventRmatchStart", &NewbieRewardTitle::OnEventRmatchStart);
    }

    void OnBtnPanel() { NewbieReward::OpenMainWindow(); }

    void OnEventCloseTitle(const std::string& name) {
        // The event names the title to close; a name of another panel leaves this one standing.
        if (name == GameTaskConst::TITLE_NAME_NEWBIE_REWARD) Destroy(Object());
    }

    void OnEventRmatchStart() { Destroy(Object(), 1); }

    Ref<Text> nextRoom, needFireTip, textNeedFire, tapToLottery;
    Ref<Image> proBg, pro, lightImg, completeImg, rewardImg, titleImg, lightDot;
    Ref<Animator> ani, animate;

private:
    void OnWake() override {
        using namespace NewbieReward;
        // Must run before InitView, which prints needFireNum.
        CountShotsAtOwnCannon();
        CallEvery(1, 1, &NewbieRewardTitle::Tick);
        // Type 3 on iOS, and any type outside 1 to 3, keeps the images of the template.
        if (rewardType == 1 || rewardType == 2) {
            rewardImg->SetSprite(
                Asset::LoadSprite(GetAtlasPlatform(), IsIos() ? "newbie_reward_icon1" : "newbie_reward_icon"));
        } else if (rewardType == 3 && !IsIos()) {
            titleImg->SetSprite(Asset::LoadSprite(kAtlas, "newbie_reward_text1"));
            // Takes the size from the sprite, so it has to follow SetSprite.
            titleImg->SetNativeSize();
        }
        // The listener hears only later changes, so the state already held is drawn here.
        InitView();
    }

    void OnEnable() override {
        ListenEvent();
        // Paired with the Ignore in OnDisable, so that a disabled or destroyed panel is not called
        // back.
        EventCenter::Listen(Events::EVT_NEWBIE_REWARD_CHANGE, this, &NewbieRewardTitle::InitView);
    }

    void OnDisable() override {
        IgnoreEvent();
        EventCenter::Ignore(Events::EVT_NEWBIE_REWARD_CHANGE, this, &NewbieRewardTitle::InitView);
    }

    // Captions of another state are hidden with it, so that none stands over the room's text.
    void InitView() {
        const BarState state = NewbieReward::GetBarState();
        if (state == BarState::Unknown) return;
        // Both spent states share one look and differ only in the caption. Each part below is set
        // on every pass, shown or hidden, so the bar can go from shooting to ready and back again
        // without leftovers.
        const bool over = state == BarState::Finished || state == BarState::UsedUp;
        const bool ready = state == BarState::Ready, shooting = state == BarState::Shooting;
        SetShown(nextRoom, over);
        SetShown(completeImg, over);
        SetShown(proBg, !over);
        SetShown(rewardImg, !over);
        SetShown(lightImg, ready);
        SetShown(tapToLottery, ready);
        SetShown(needFireTip, shooting);
        SetShown(textNeedFire, shooting);
        SetShown(lightDot, shooting);
        ani->SetBool("isShow", ready);
        if (state == BarState::Finished) nextRoom->SetText("抽奖次数已用尽");
        // On other platforms the caption keeps the text it already has.
        if (state == BarState::UsedUp && IsIos()) nextRoom->SetText("下个房间可抽取更多话费");
        if (ready && IsIos()) tapToLottery->SetText("点击抽取话费");
        // Filled without asking Progress, which gives 0 once lotteryNum is past the last
        // threshold, as it is between a room's last draw and the next info.
        if (ready) pro->SetFillAmount(1);
        if (!shooting) return;
        const float progress = NewbieReward::Progress();
        // needFireNum is a double that CountShots has already rounded up, so the cast loses
        // nothing.
        textNeedFire->SetText(fmt::format("{}", static_cast<int64_t>(NewbieReward::needFireNum)));
        pro->SetFillAmount(progress);
        PlaceLight(lightDot, progress);
        animate->Play("newbie_reward_light");
    }

    /// A bar that ends by its clock leaves the slot to the others.
    void Tick() {
        if (NewbieReward::CountDown(localLeftTime)) return;
        // The repeating tick is stopped first, then the slot is told by name, and only then does
        // the object go.
        CancelCalls();
        EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_HIDE,
                             {std::string(NewbieReward::kBundle), GameTaskConst::TITLE_NAME_NEWBIE_REWARD});
        Destroy(Object());
    }

    // Starts at 0, which CountDown does not take for an end, so the first tick gets to measure the
    // real time.
    int64_t localLeftTime = 0;
};

/// The bar under a new player's money-gift button, who has no task bar.
class NewbieRewardTitleFree final : public ListeningComponent {
public:
    static void Describe(Members<NewbieRewardTitleFree>& m) {
        REEF_FIELDS(NewbieRewardTitleFree, Anim, TitleImage, RewardImage, FinishImage, ProgressBg, ProgressImage,
                    ProgressLightImg, GetRewardButton, HintTarget, TxtNextRoomMoreTips, TxtNeedFireTips, TxtFireNumTips,
                    TxtTapToLotteryTips);
        m.Method("HideHintEffect", &NewbieRewardTitleFree::HideHintEffect);
    }

    void HideHintEffect() { FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::MoneyGift); }

    Ref<Animator> Anim;
    Ref<Image> TitleImage, RewardImage, FinishImage, ProgressBg, ProgressImage, ProgressLightImg;
    Ref<Button> GetRewardButton;
    ObjectRef HintTarget;
    Ref<Text> TxtNextRoomMoreTips, TxtNeedFireTips, TxtFireNumTips, TxtTapToLotteryTips;

private:
    static constexpr float kUnlockSeconds = 5;

    void OnEnable() override { Hear(Events::EVT_NEWBIE_REWARD_CHANGE, &NewbieRewardTitleFree::UpdateView); }

    void OnStart() override {
        using namespace NewbieReward;
        GetRewardButton->onClick.Add(this, [] { OpenMainWindow(); });
        // On the first unlock the icon is switched off for five seconds around the unlock effect.
        // SetEnabled is used rather than SetShown, so that UpdateView, which sets the object
        // active, does not bring the icon back too early.
        if (FreeGuideMgr::RemoveAndCheckFirstUnlock("DockFreeMoneyGift")) {
            RewardImage->SetEnabled(false);
            GameEffectItemCollect::Unlock(Object(), "lucky", RewardImage->Object().Position());
            CallAfter(kUnlockSeconds, [this] { RewardImage->SetEnabled(true); });
        }
        // As in the task bar's panel, the shots are counted before the view prints them.
        CountShotsAtOwnCannon();
        if (rewardType == 1 || rewardType == 2) {
            RewardImage->SetSprite(Asset::LoadSprite(kAtlas, "newbie_reward_icon"));
        } else if (rewardType == 3) {
            TitleImage->SetSprite(Asset::LoadSprite(kAtlas, "newbie_reward_text1"));
            TitleImage->SetNativeSize();
        }
        UpdateView();
    }

    // Measures in Update instead of on a timer, so there is no repeating call to cancel. This bar
    // holds no slot of the task bar either, so at the end only its hint has to be withdrawn.
    void Update() override {
        if (NewbieReward::CountDown(localLeftTime)) return;
        HideHintEffect();
        Destroy(Object());
    }

    void UpdateView() {
        // All these parts are hidden before the state is asked, so without an info none of them
        // shows. RewardImage is not in the list: this method only ever switches it on.
        for (const Ref<Image>& image : {FinishImage, ProgressBg, ProgressImage, ProgressLightImg})
            SetShown(image, false);
        for (const Ref<Text>& label : {TxtNextRoomMoreTips, TxtNeedFireTips, TxtFireNumTips, TxtTapToLotteryTips})
            SetShown(label, false);
        const BarState state = NewbieReward::GetBarState();
        if (state == BarState::Unknown) return;
        const bool ready = state == BarState::Ready, shooting = state == BarState::Shooting;
        SetShown(FinishImage, !ready && !shooting);
        SetShown(TxtNextRoomMoreTips, !ready && !shooting);
        SetShown(TxtTapToLotteryTips, ready);
        SetShown(TxtNeedFireTips, shooting);
        SetShown(TxtFireNumTips, shooting);
        SetShown(ProgressBg, ready || shooting);
        SetShown(ProgressImage, ready || shooting);
        SetShown(ProgressLightImg, shooting);
        if (ready) SetShown(RewardImage, true);
        Anim->SetBool("isShow", ready);
        if (state == BarState::Finished) TxtNextRoomMoreTips->SetText("抽奖次数已用尽");
        // An earlier ready state may have put up the hint, so each other known state takes it
        // down.
        if (!ready) HideHintEffect();
        if (ready) {
            ProgressImage->SetFillAmount(1);
            // Sent again on each refresh that finds a draw waiting, with the target's position at
            // that moment.
            FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::MoneyGift, Object(),
                                                         HintTarget->Position(), 0.5f, 117.5f);
        } else if (shooting) {
            const float progress = NewbieReward::Progress();
            TxtFireNumTips->SetText(fmt::format("{}", static_cast<int64_t>(NewbieReward::needFireNum)));
            ProgressImage->SetFillAmount(progress);
            PlaceLight(ProgressLightImg, progress);
        }
    }

    int64_t localLeftTime = 0;
};

/// Counts the plays of a light sweep, and tells the newbie task's bar at the end of the second.
class NewbieLiuguangAnim final : public Component {
public:
    static void Describe(Members<NewbieLiuguangAnim>& m) {
        REEF_FIELDS(NewbieLiuguangAnim, loopCount);
        m.Method("OnAnimPlayEnd", &NewbieLiuguangAnim::OnAnimPlayEnd);
    }

    void OnAnimPlayEnd() {
        // Tests for equality, so the event goes out once per enabling, on the second play; later
        // plays only raise the count.
        if (++loopCount == 2) EventCenter::Trigger(NewbieTaskConst::EVT_ANIM_LIUGUANG_PLAY);
    }

    int loopCount = 0;

private:
    // The count is cleared on both enabling and disabling, so a sweep that is shown again needs
    // two full plays before it reports.
    void OnEnable() override { loopCount = 0; }
    void OnDisable() override { loopCount = 0; }
};

}  // namespace

REEF_COMPONENT(NewbieRewardView);
REEF_COMPONENT(NewbieRewardTitle);
REEF_COMPONENT(NewbieRewardTitleFree);
REEF_COMPONENT(NewbieLiuguangAnim);

}  // namespace reef
