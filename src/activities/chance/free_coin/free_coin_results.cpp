// The result windows of the free dice and roulette: the die rolled onto its face, or the wheel spun to its multiple,
// the sum that they make, and the reward, collected once by the button or after a while.
//
// The themed activity's windows (`WarcraftDiceSetData`, `WarcraftFreeCoinRouletteSetData`) are the same windows in its
// own art. Its module hands them the result through `Init` and `InitData` in place of the free-coin model; they pay
// without the bonus line.

#include "activities/chance/free_coin/free_coin_games.h"
#include "activities/tasks/free_coin.h"
#include "config/item_id.h"
#include "core/actions/action.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/text.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr char kMusic[] = "activity_free_coin_bgm";
constexpr int kWide = 15;
constexpr float kEndPause = 1;
/// The themed die shows face 1 for this result.
constexpr int kThemedTopResult = 50;
constexpr float kAutoStart = 10;
constexpr int kThemedWide = 9, kThemedBaseWide = 12;

std::optional<MsgArtifactAddition> Bonus() {
    const auto& bonus = ActivityFreeCoin::msgArtifactAddition;
    return bonus ? std::optional(*bonus) : std::nullopt;
}

}  // namespace

/// What both result windows share: the timer that collects by itself, the VIP frame and the collect, which runs once.
class FreeCoinResult : public WindowBase {
public:
    void GetReward() {
        if (std::exchange(collected, true)) return;
        OnCollected();
        isTiming = false;
        const auto [first, second] = EndClips();
        if (first.animator) first.animator->Play(first.state);
        if (second.animator) second.animator->Play(second.state);
        CallAfter(kEndPause, [this] {
            EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, {std::string(kMusic)});
            Destroy(Object());
        });
        if (themed) {
            GameReward::ShowReward(ThemedRewards());
        } else {
            GameReward::ShowReward(ActivityFreeCoin::rewards, Bonus());
        }
    }

protected:
    struct Clip {
        Ref<Animator> animator;
        std::string_view state;
    };

    template <class T>
    static void DescribeResult(Members<T>& m) {
        m.template Base<WindowBase>();
        m.Field("vipFrames", &T::vipFrames);
        m.Field("timer", &T::timer);
        m.Field("delayTime", &T::delayTime);
        m.Field("isTiming", &T::isTiming);
        m.Method("GetReward", &T::GetReward);
    }

    virtual std::array<Clip, 2> EndClips() const = 0;
    virtual void OnCollected() {}
    /// What a themed window pays.
    virtual const std::vector<MsgGiftItem>& ThemedRewards() const {
        static const std::vector<MsgGiftItem> kNone;
        return kNone;
    }

    void ShowVipFrame(int level) {
        for (int i = 0; i < std::ssize(vipFrames); ++i) vipFrames[static_cast<size_t>(i)]->SetActive(i == level);
    }

    void StartTimer() {
        timer = 0;
        isTiming = true;
    }

    void Update() override {
        if (!isTiming) return;
        timer += Time::Delta();
        OnTimer();
        if (timer > delayTime) GetReward();
    }

    virtual void OnTimer() {}

    std::vector<ObjectRef> vipFrames;
    float timer = 0, delayTime = 30;
    bool isTiming = false;
    bool themed = false;  ///< filled by the module rather than by the free-coin model

private:
    bool collected = false;
};

class FreeCoinDiceSetData : public FreeCoinResult {
public:
    static void Describe(Members<FreeCoinDiceSetData>& m) {
        DescribeResult(m);
        REEF_FIELDS(FreeCoinDiceSetData, textBase, textDice, textVip, textGain, diceController, animation_bg,
                    animation_bottom);
    }

protected:
    virtual void ShowResult() {
        textBase->SetText(Utils::MoneyFormat(ActivityFreeCoin::baseChip, kWide));
        textDice->SetText(Utils::MoneyFormat(ActivityFreeCoin::factor, kWide));
        textVip->SetText(Utils::MoneyFormat(ActivityFreeCoin::vipReward, kWide));
        textGain->SetText(Utils::MoneyFormat(ActivityFreeCoin::gain, kWide));
        ShowVipFrame(ActivityFreeCoin::vipLevel);
        diceController->SetAngel(ActivityFreeCoin::factor);
    }

    Ref<Text> textBase, textDice, textVip, textGain;
    Ref<DiceController> diceController;

private:
    void OnStart() override {
        ShowResult();
        StartTimer();
    }

    std::array<Clip, 2> EndClips() const override {
        return {Clip{animation_bg, "free_coin_dice_bg_end"}, Clip{animation_bottom, "free_coin_bottom_panel_dice_end"}};
    }

    Ref<Animator> animation_bg, animation_bottom;
};

/// The themed activity's dice, without a VIP frame.
class WarcraftDiceSetData final : public FreeCoinDiceSetData {
public:
    static void Describe(Members<WarcraftDiceSetData>& m) {
        m.Base<FreeCoinDiceSetData>();
        REEF_FIELDS(WarcraftDiceSetData, baseNum, gain, diceNum, rewards);
        m.Method("Init", &WarcraftDiceSetData::Init);
    }

    WarcraftDiceSetData() { themed = true; }

    /// The die's number and the base that it multiplies.
    void Init(int number, int64_t base) {
        diceNum = number;
        baseNum = base;
        gain = baseNum * diceNum;
        rewards = {MsgGiftItem(ItemId::kGold, gain)};
    }

private:
    void ShowResult() override {
        textBase->SetText(Utils::MoneyFormat(baseNum, kWide));
        textDice->SetText(Utils::MoneyFormat(diceNum, kWide));
        textVip->SetText("");
        textGain->SetText(Utils::MoneyFormat(gain, kWide));
        ShowVipFrame(-1);
        diceController->SetAngel(diceNum == kThemedTopResult ? 1 : diceNum);
    }
    const std::vector<MsgGiftItem>& ThemedRewards() const override { return rewards; }

    int64_t baseNum = 0, gain = 0;
    int diceNum = 0;
    std::vector<MsgGiftItem> rewards;
};

class FreeCoinRouletteSetData : public FreeCoinResult {
public:
    static void Describe(Members<FreeCoinRouletteSetData>& m) {
        DescribeResult(m);
        REEF_FIELDS(FreeCoinRouletteSetData, textBase, textVip, textGain, textBaseReward, startButton,
                    rouletteController, animationRoulette, animationBottom, isStart);
        m.Method("StartRotate", &FreeCoinRouletteSetData::StartRotate);
    }

    void StartRotate() {
        if (std::exchange(isStart, true)) return;
        rouletteController->OnStartRotate(FreeCoinGames::GetIndex(factor, Random::Range(0, 2)));
    }

protected:
    Ref<Text> textBase, textVip, textGain, textBaseReward;
    /// The multiple that the wheel stops on.
    int factor = 0;

private:
    void OnStart() override {
        if (themed) return;
        factor = ActivityFreeCoin::factor;
        int64_t base = 0;
        if (__builtin_mul_overflow(ActivityFreeCoin::baseChip, int64_t{factor}, &base)) Fail("the base does not fit");
        textBase->SetText(Utils::MoneyFormat(base, kWide));
        textVip->SetText(Utils::MoneyFormat(ActivityFreeCoin::vipReward, kWide));
        textGain->SetText(Utils::MoneyFormat(ActivityFreeCoin::gain, kWide));
        textBaseReward->SetText(Utils::MoneyFormat(ActivityFreeCoin::baseChip, kWide));
        ShowVipFrame(ActivityFreeCoin::vipLevel);
        StartTimer();
    }

    void OnTimer() override {
        if (timer > kAutoStart && !isStart) StartRotate();
    }

    std::array<Clip, 2> EndClips() const override {
        return {Clip{animationRoulette, "free_coin_roulette_end"},
                Clip{animationBottom, "free_coin_bottom_panel_roulette_end"}};
    }

    ObjectRef startButton;
    Ref<RouletteController> rouletteController;
    Ref<Animator> animationRoulette, animationBottom;
    bool isStart = false;
};

/// The themed activity's roulette, which the module fills in and which waits for nothing on its start.
class WarcraftFreeCoinRouletteSetData final : public FreeCoinRouletteSetData {
public:
    static void Describe(Members<WarcraftFreeCoinRouletteSetData>& m) {
        m.Base<FreeCoinRouletteSetData>();
        REEF_FIELDS(WarcraftFreeCoinRouletteSetData, totalReward, factor, msgGiftItems, isGetReward);
        m.Method("InitData", &WarcraftFreeCoinRouletteSetData::InitData);
    }

    WarcraftFreeCoinRouletteSetData() { themed = true; }

    /// The multiple and the base chips that it multiplies.
    void InitData(int multiple, int baseChip) {
        // In 64 bits: a large base times 100 would not fit in 32.
        totalReward = int64_t{multiple} * baseChip;
        factor = multiple;
        textBase->SetText(Utils::MoneyFormat(baseChip, kThemedWide));
        textGain->SetText(Utils::MoneyFormat(totalReward, kThemedWide));
        textBaseReward->SetText(Utils::MoneyFormat(baseChip, kThemedBaseWide));
        textVip->SetText(std::to_string(multiple));
        msgGiftItems = {MsgGiftItem(ItemId::kGold, totalReward)};
        StartTimer();
    }

private:
    void OnCollected() override { isGetReward = true; }
    const std::vector<MsgGiftItem>& ThemedRewards() const override { return msgGiftItems; }

    int64_t totalReward = 0;
    std::vector<MsgGiftItem> msgGiftItems;
    bool isGetReward = false;
};

REEF_COMPONENT(FreeCoinDiceSetData);
REEF_COMPONENT(WarcraftDiceSetData);
REEF_COMPONENT(FreeCoinRouletteSetData);
REEF_COMPONENT(WarcraftFreeCoinRouletteSetData);

}  // namespace reef
