// The discount reel: after a pack is bought it turns once or twice to the server's stops, shows what they added and
// pays the pack with its bonus.

#include "activities/chance/dole_data.h"
#include "config/item_id.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/base/error.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "player/wallet.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {

namespace {

constexpr int kPercentReels = 1;
constexpr int kNoSecondTurn = -1;
/// The whole of one turn: a pause, the run-up and the run-out.
constexpr float kTurnTime = 7.3f;
constexpr float kTurnPause = 1.3f, kRunUp = 3, kRunOut = 3;
constexpr float kRunUpAngle = 2160, kRunOutAngle = 1440, kSlotAngle = 30;
constexpr float kShortPause = 0.5f;
constexpr float kFadeIn = 0.4f;
constexpr int kCollectSeconds = 10;
constexpr float kHoldSeconds = 60;

/// Towards zero; the multiples come from outside.
int64_t Truncate(float number) {
    constexpr float kLimit = 9.2e18f;
    if (!(number >= -kLimit && number <= kLimit)) Fail("{} does not fit 64 bits", number);
    return static_cast<int64_t>(number);
}

/// A multiple as the reel's percentage, with no more digits than a float holds.
std::string Percent(float multiple) { return fmt::format("{:.7g}", multiple * 100); }

/// The multiple's share of the pack, as the reel shows it.
std::string Share(float multiple, int gold) { return Utils::AbbrWan(Truncate(multiple * static_cast<float>(gold))); }

}  // namespace

/// The reel's rotating part. Each turn ends 30 degrees further on for each slot that it moves.
class DoleReel final : public Component {
public:
    static void Describe(Members<DoleReel>& m) {
        REEF_FIELDS(DoleReel, anim, reel);
        m.Method("Reel", &DoleReel::Reel);
    }

    /// Turns by `index` slots; `again` plays the second turn's flourish.
    void Reel(int index, bool again) {
        if (again && anim) anim->Play("dole_win_again");
        RunAction(reel,
                  GAction::Sequence(GAction::DelayTime(kTurnPause),
                                    GAction::CallFunc([] { Audio::PlayEffect("dole_reel_spin"); }),
                                    GAction::RotateBy(kRunUp, kRunUpAngle)->Ease(EaseType::QuartIn),
                                    GAction::RotateBy(kRunOut, kRunOutAngle + kSlotAngle * static_cast<float>(index))
                                        ->Ease(EaseType::QuartOut),
                                    GAction::CallFunc([] { Audio::PlayEffect("dole_reel_stop"); })));
    }

private:
    Ref<Animator> anim;
    ObjectRef reel;
};

class DoleWin final : public WindowBase {
public:
    static void Describe(Members<DoleWin>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(DoleWin, anim, reel, reelFrame, reelCenter, reelRoot, gold, total, countdown, extra, btnGet,
                    effect1, effect2, _countdown, evtId);
        m.Method("OnBtnGet", &DoleWin::OnBtnGet);
    }

private:
    void OnEnable() override {
        Hear(Events::EVT_DOLE_WIN, &DoleWin::OnWin);
        Hear(Events::EVT_DOLE_REELS, &DoleWin::BuildReel);
        Hear(Events::LOTTERY_REWARD_ANI_FINISH, &DoleWin::OnRewardClosed);
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        // However the window goes, by the collect button or the back key, the wallet follows the server again; gone
        // uncollected, it shows the server's balance at once.
        HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
        wallet.IsSyncUserInfo = true;
        wallet.DropPropertyEvent(std::exchange(DoleData::purchaseHold, 0));
        if (evtId != 0 && !collected) {
            wallet.DropPropertyEvent(std::exchange(evtId, 0));
            wallet.SyncUserData();
        } else if (evtId != 0) {
            EventCenter::Trigger(PropertyEvents::event_add_property, {evtId});
        }
    }

    void OnStart() override {
        const auto& offer = DoleData::info;
        if (!DoleData::buyGift) return;  // nothing bought: the reel has nothing to turn
        const auto& bought = *DoleData::buyGift;
        if (offer && offer->gift1.prodId != bought.prodId) {
            reelFrame->SetSprite(Asset::LoadSprite("atlas_dole", "dole_turntable_yellow"));
            reelCenter->SetSprite(Asset::LoadSprite("atlas_dole", "dole_purple_luck"));
        }
        gold->SetText(Utils::FormatNumber(bought.gold));
        btnGet->SetActive(false);
        BuildReel();
        anim->Play("dole_win");
        NetSender::DoleLottery();
    }

    void BuildReel() {
        if (DoleData::buyGift) DoleData::SetReel(reelRoot, *DoleData::buyGift);
    }

    bool Percentages() const { return DoleData::info && DoleData::info->wheelShowType == kPercentReels; }
    int Gold() const { return DoleData::buyGift ? DoleData::buyGift->gold : 0; }

    void OnWin() {
        if (!DoleData::win || turning) return;
        turning = true;
        reel->Reel(DoleData::win->index[0], false);
        CallAfter(kTurnTime, &DoleWin::Reel1End);
        HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
        evtId = wallet.RegisterPropertyEvent(kHoldSeconds, 0, ItemId::kGold);
        wallet.DropPropertyEvent(std::exchange(DoleData::purchaseHold, 0));
    }

    void Reel1End() {
        const auto& [i0, i1] = DoleData::win->index;
        const float m0 = DoleData::win->multiple[0];
        effect2->SetActive(true);
        extra->SetText(Percentages() ? Percent(m0) + "%" : Share(m0, Gold()));
        Audio::PlayEffect("dole_reel_win");
        if (i1 == kNoSecondTurn) {
            effect1->SetActive(true);
            return CallAfter(kShortPause, &DoleWin::ReelEnd);
        }
        reel->Reel(i1 - i0, true);
        CallAfter(kTurnTime, &DoleWin::Reel2End);
    }

    void Reel2End() {
        const auto [m0, m1] = DoleData::win->multiple;
        effect1->SetActive(true);
        extra->SetText(Percentages() ? fmt::format("{0}%+{1}%", Percent(m0), Percent(m1))
                                     : fmt::format("{0}+{1}", Share(m0, Gold()), Share(m1, Gold())));
        Audio::PlayEffect("dole_reel_win");
        CallAfter(kShortPause, &DoleWin::ReelEnd);
    }

    void ReelEnd() {
        const auto [m0, m1] = DoleData::win->multiple;
        // In single precision, as the server reckons it.
        const float sum = m0 + 1.f + m1;
        const int64_t tenths = Truncate(sum * 10.f);
        int64_t paid = 0;
        if (__builtin_mul_overflow(int64_t{Gold()}, tenths, &paid)) Fail("the reel's total does not fit 64 bits");
        total->SetText(Utils::FormatNumber(paid / 10));
        total->SetColor({1, 1, 1, 0});
        RunAction(total->Object(), GAction::FadeTo(kFadeIn, 1));
        CallAfter(kShortPause, &DoleWin::ShowCollect);
    }

    void ShowCollect() {
        btnGet->SetActive(true);
        if (const auto image = btnGet->GetComponent<Image>()) {
            image->SetAlpha(0);
            RunAction(btnGet, GAction::FadeTo(kFadeIn, 1));
        }
        _countdown = kCollectSeconds;
        // The first tick comes a second later: until then the button shows the whole of its time, not nothing.
        countdown->SetText(std::to_string(_countdown));
        CallEvery(1, 1, &DoleWin::Tick);
    }

    void Tick() {
        if (--_countdown <= 0) return OnBtnGet();
        countdown->SetText(std::to_string(_countdown));
    }

    void OnBtnGet() {
        if (std::exchange(collected, true) || !DoleData::win) return;
        countdown->Object().SetActive(false);
        CancelCall(&DoleWin::Tick);
        HandlerPlayerProperty::Inst().IsSyncUserInfo = true;
        const auto& bonus = DoleData::win->artifactAddition;
        GameReward::ShowReward(DoleData::win->rewards, bonus ? std::optional(*bonus) : std::nullopt);
    }

    void OnRewardClosed() {
        if (!collected) return;
        CloseWindow();
        if (DoleData::IsRunning()) UIPopup::Load("ui_dole", "dole_main", true);
    }

    Ref<Animator> anim;
    Ref<DoleReel> reel;
    Ref<Image> reelFrame, reelCenter;
    ObjectRef reelRoot;
    Ref<Text> gold, total, countdown, extra;
    ObjectRef btnGet, effect1, effect2;
    int _countdown = 0;
    int evtId = 0;
    bool turning = false, collected = false;
};

REEF_COMPONENT(DoleReel);
REEF_COMPONENT(DoleWin);

}  // namespace reef
