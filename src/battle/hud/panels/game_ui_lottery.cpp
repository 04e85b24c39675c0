// The counter of the bonus lottery. Only its template names it.

#include <map>
#include <optional>

#include "activities/chance/lottery.h"
#include "activities/tasks/benefit.h"
#include "battle/engine/battle_world.h"
#include "battle/protocol/game.h"
#include "config/battle_ids.h"
#include "config/fish.h"
#include "config/item_id.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/listening_component.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "ui/rewards/gift_item.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr int kBonusFish = 3, kBoss = 5;  // fish types
constexpr int kAbbreviatedFrom = 6;       // digits
constexpr float kShownSeconds = 3;

/// What a catch adds to the pool.
int64_t PoolShare(const std::vector<MsgCommonItem>& rewards) {
    constexpr std::array<int64_t, 4> kLaserGold{1'500'000, 2'500'000, 5'000'000, 10'000'000};
    constexpr int kShares = 9;
    int64_t lasers = 0, gold = 0;
    for (const MsgCommonItem& reward : rewards) {
        if (reward.itemId == ItemId::COIN) gold = reward.itemCount;
        if (reward.itemId >= ItemId::LASER1 && reward.itemId <= ItemId::LASER4)
            lasers += kLaserGold.at(reward.itemId - ItemId::LASER1) * reward.itemCount;
    }
    return (lasers + gold) / kShares;
}

bool CanDraw() { return Lottery::lotteryFishNum >= Lottery::lotteryNeedFish; }

/// A bankrupt player is kept in mind of a draw that would help.
bool NeedsDraw() { return Benefit::isBankrupt && CanDraw(); }

/// Moves the client's copy of the pool by its own estimate, until the server next tells the true one.
class GameUILottery final : public ListeningComponent {
public:
    static void Describe(Members<GameUILottery>& m) {
        REEF_FIELDS(GameUILottery, animator, group_fish, sliderFish, fishNum, poolChip, textLottery, particle, isShow);
        m.Method("OnBtnLottery", &GameUILottery::OnBtnLottery);
        m.Method("OnBtnShowLottery", &GameUILottery::OnBtnShowLottery);
    }

private:
    void OnEnable() override {
        Hear(Events::CATCH_SUCCESS, &GameUILottery::OnCatch);
        Hear(Events::CATCH_BOSS, &GameUILottery::OnCatchBoss);
        Hear(Events::EVT_BOSS_END, &GameUILottery::OnBossEnd);
        Hear(Events::EVT_BANKRUPT, &GameUILottery::OnBankrupt);
        Hear(Events::EVT_LOTTERY_RESULT, &GameUILottery::OnDrawn);
        Refresh();
    }

    void OnStart() override {
        if (NeedsDraw()) ShowPanel(false);
    }

    void OnDestroy() override {
        for (const auto& [fishId, share] : bossChipDic) AddToPool(share);
    }

    /// The share of an own, new catch of a fish of that type.
    std::optional<int64_t> Count(const Args& args, int fishType) {
        const int fishId = args.Int(3);
        if (args.Int(0) != DieReason::CATCH || args.Int(1) != Game::seatId || fishId == lastFishId) return {};
        const auto kind = Config::GetFish(BattleWorld::Current()->GetFishResID(fishId));
        if (!kind || kind->fishType != fishType) return {};
        lastFishId = fishId;
        if (fishType == kBoss && args[4].IsNull()) return {};
        return PoolShare(args.Get<std::vector<MsgCommonItem>>(4));
    }

    void OnCatch(const Args& args) {
        if (const auto share = Count(args, kBonusFish)) ShowGain(*share);
    }

    // A boss counts only when its show is over, so that the counter does not give the sum away.
    void OnCatchBoss(const Args& args) {
        if (const auto share = Count(args, kBoss)) bossChipDic.emplace(lastFishId, *share);
    }

    void OnBossEnd(const Args& args) {
        if (const auto waiting = bossChipDic.extract(args.Int(0))) ShowGain(waiting.mapped());
    }

    void OnBankrupt(const Args& args) {
        if (args.Int(0) != Game::seatId || !CanDraw()) return;
        Refresh();
        ShowPanel(false);
    }

    void OnDrawn(const Args& args) {
        if (args.Long(2) != Me::userId) return;
        curJackPot = Lottery::lotteryPool = Lottery::lotteryFishNum = 0;
        Refresh();
    }

    void AddToPool(int64_t share) {
        ++Lottery::lotteryFishNum;
        curJackPot = Lottery::lotteryPool;
        Lottery::lotteryPool += share;
    }

    void ShowGain(int64_t share) {
        AddToPool(share);
        Refresh();
        ShowPanel(!NeedsDraw());
    }

    void Refresh() {
        StopAllActions(poolChip->Object());
        curJackPot < Lottery::lotteryPool ? RollNumber(curJackPot, Lottery::lotteryPool)
                                          : ShowPool(Lottery::lotteryPool);
        group_fish->SetActive(!CanDraw());
        textLottery->Object().SetActive(CanDraw());
        particle->SetActive(CanDraw());
        sliderFish->SetValue(static_cast<float>(Lottery::lotteryFishNum) / Lottery::lotteryNeedFish);
        fishNum->SetText(fmt::format("{}/{}", Lottery::lotteryFishNum, Lottery::lotteryNeedFish));
    }

    void ShowPool(int64_t gold) { poolChip->SetText(Utils::MoneyFormat(gold, kAbbreviatedFrom)); }

    void RollNumber(int64_t from, int64_t to) {
        constexpr int kSteps = 10;
        constexpr float kDelay = 0.1f, kStepSeconds = 1.f / 15;
        std::vector<ActionPtr> roll{GAction::DelayTime(kDelay)};
        for (int step = 1; step <= kSteps; ++step) {
            const int64_t value = step == kSteps ? to : from + (to - from) / kSteps * step;
            roll.push_back(GAction::DelayTime(kStepSeconds));
            roll.push_back(GAction::CallFunc(this, [this, value] { ShowPool(value); }));
        }
        RunAction(poolChip->Object(), GAction::Sequence(roll));
    }

    // It pops up afresh at each news, shown or not. A panel kept for a draw is not hidden by an earlier timer.
    void ShowPanel(bool autoHide) {
        CancelCall(&GameUILottery::HidePanel);
        isShow = true;
        animator->Play("game_ui_lottery_show");
        if (autoHide) CallAfter(kShownSeconds, &GameUILottery::HidePanel);
    }

    void HidePanel() {
        if (std::exchange(isShow, false)) animator->Play("game_ui_lottery_hide");
    }

    void OnBtnShowLottery() { isShow ? HidePanel() : ShowPanel(true); }

    void OnBtnLottery() { UIPopup::Load("ui_lottery", "lottery_window"); }

    Ref<Animator> animator;
    ObjectRef group_fish, particle;
    Ref<Slider> sliderFish;
    Ref<Text> fishNum, poolChip, textLottery;
    bool isShow = false;
    int lastFishId = 0;
    int64_t curJackPot = 0;              // the pool before its last rise
    std::map<int, int64_t> bossChipDic;  // by fish id: the shares that wait for "boss_end"
};

}  // namespace

REEF_COMPONENT(GameUILottery);

}  // namespace reef
