// The free-coin page of the activity centre: timed coins with their countdown, and the dice and the roulette that
// unlock as their pips fill. A claim's result window opens from here.

#include "activities/tasks/free_coin.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "core/events/ui_events.h"
#include "core/utils/number_format.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// These numbers go out through NetSender::FreeCoinGet and are compared with ActivityFreeCoin::type
// when a reward comes, so a changed value has to change on both sides.
enum ClaimType { kCoins = 1, kDice = 2, kRoulette = 3 };
// The result windows raise the music's end event with their own constant of this same text, so
// change the two together.
constexpr char kMusic[] = "activity_free_coin_bgm";
constexpr int kGainWidth = 9;
/// The other claims wait this long after a dice or roulette claim.
constexpr float kLockSeconds = 1;

std::optional<MsgArtifactAddition> Bonus() {
    const auto& bonus = ActivityFreeCoin::msgArtifactAddition;
    return bonus ? std::optional(*bonus) : std::nullopt;
}

/// Whole hours, minutes and seconds, each at least two digits.
std::string Clock(float seconds) {
    // The fraction is dropped and the hours do not wrap at a day: 3725.9 gives "01 : 02 : 05" and
    // 90000 gives "25 : 00 : 00".
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02} : {:02} : {:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

// The page itself: it marks the activity as open while enabled and opens the result window for
// dice and roulette. Coins have no such window, and FreeCoinMoney answers their reward from the
// same event.
class FreeCoinMain final : public ListeningComponent {
public:
    static void Describe(Members<FreeCoinMain>& m) { REEF_FIELDS(FreeCoinMain, meshRenderers); }

private:
    void OnEnable() override {
        ActivityFreeCoin::popActivity = true;
        Hear(Events::EVT_FREE_COIN_REWARD, &FreeCoinMain::OnReward);
    }
    void OnDisable() override {
        // This override hides the base's version, which therefore has to be called by hand.
        ListeningComponent::OnDisable();
        ActivityFreeCoin::popActivity = false;
    }

    void OnStart() override {
        // The panels set their buttons and pips on EVT_FREE_COIN_INFO, so the page asks for the
        // info as soon as it starts.
        NetSender::FreeCoinInfo();
        for (const Ref<Renderer>& renderer : meshRenderers) {
            if (!renderer) continue;
            renderer->SetSortingLayer("Popup");
            renderer->SetSortingOrder(0);
        }
    }

    void OnReward() {
        const int type = ActivityFreeCoin::type;
        // The event carries no claim of its own; the model's type tells whose reward it is.
        if (type != kDice && type != kRoulette) return;
        UIPopup::Load("ui_activity_daily_free_coin", type == kDice ? "dice" : "roulette", false);
        // The claim has used up the pips that the panels still show, so the info is asked for
        // again.
        NetSender::FreeCoinInfo();
        EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, {std::string(kMusic)});
    }

    std::vector<Ref<Renderer>> meshRenderers;
};

// The timed coins. The countdown runs locally from the last info, and reaching zero does not show
// the button by itself: it sends one request, and the button appears when an info arrives with no
// seconds left.
class FreeCoinMoney final : public ListeningComponent {
public:
    static void Describe(Members<FreeCoinMoney>& m) {
        REEF_FIELDS(FreeCoinMoney, btnGo, counterGo, secondsText, gainText, seconds, alreadyGetInfo);
        m.Method("OnBtnGet", &FreeCoinMoney::OnBtnGet);
    }

private:
    void OnEnable() override {
        Hear(Events::EVT_FREE_COIN_INFO, &FreeCoinMoney::OnInfo);
        Hear(Events::EVT_FREE_COIN_REWARD, &FreeCoinMoney::OnReward);
    }

    void OnInfo() {
        seconds = static_cast<float>(ActivityFreeCoin::coinSeconds);
        gainText->SetText(Utils::MoneyFormat(ActivityFreeCoin::coinGain, kGainWidth));
        btnGo->SetActive(seconds <= 0);
        counterGo->SetActive(seconds > 0);
        // Only an info with time left arms the next request. One with zero seconds leaves the flag
        // alone, or Update would ask again after each such answer.
        if (seconds > 0) alreadyGetInfo = false;
    }

    void Update() override {
        if (seconds > 0) {
            seconds -= Time::Delta();
            // A long frame can carry the count below zero, as 0.5 less 2 gives -1.5, which Clock
            // would print with a minus sign.
            secondsText->SetText(Clock(std::max(0.f, seconds)));
        } else if (!std::exchange(alreadyGetInfo, true)) {
            NetSender::FreeCoinInfo();
        }
    }

    void OnBtnGet() {
        EventCenter::Trigger(Events::EVT_CLICK_FREECOINMONEY_GET);
        NetSender::FreeCoinGet(kCoins);
    }

    void OnReward() {
        if (ActivityFreeCoin::type != kCoins) return;
        NetSender::FreeCoinInfo();
        GameReward::ShowReward(ActivityFreeCoin::rewards, Bonus());
    }

    ObjectRef btnGo, counterGo;
    Ref<Text> secondsText, gainText;
    float seconds = 0;
    bool alreadyGetInfo = false;
};

/// A claim that opens once its pips are full: the dice's five, the roulette's four. Its claim locks the other two
/// panels' buttons for a moment.
class FreeCoinPips : public ListeningComponent {
protected:
    // The event's text is held as a view, not copied, so it must outlive the component.
    FreeCoinPips(int type, int pips, std::string_view clickEvent) : type(type), pips(pips), clickEvent(clickEvent) {}

    // T is the deriving panel, so the shared fields and the click are described on that panel's
    // own members.
    template <class T>
    static void DescribePips(Members<T>& m) {
        m.Field("btnGo", &T::btnGo);
        m.Field("counterGo", &T::counterGo);
        m.Field("countersGo", &T::countersGo);
        m.Method("OnBtnGet", &T::OnBtnGet);
    }

    virtual int Counter() const = 0;
    // The buttons of the other two panels; either may be left empty.
    virtual std::array<Ref<Button>, 2> Others() const = 0;

    void OnEnable() override { Hear(Events::EVT_FREE_COIN_INFO, &FreeCoinPips::OnInfo); }

    void OnInfo() {
        const int counter = Counter();
        // With five pips, a counter of 4 still shows the counter and 5 shows the button.
        const bool full = counter > pips - 1;
        btnGo->SetActive(full);
        counterGo->SetActive(!full);
        // A counter of 3 lights pips 0, 1 and 2. The loop runs over the objects that are set, not
        // over `pips`, so a larger counter simply lights them all.
        for (int i = 0; i < std::ssize(countersGo); ++i) countersGo[static_cast<size_t>(i)]->SetActive(i < counter);
    }

    void OnBtnGet() {
        if (!clickEvent.empty()) EventCenter::Trigger(clickEvent);
        NetSender::FreeCoinGet(type);
        for (const Ref<Button>& other : Others()) {
            if (!other) continue;
            other->SetInteractable(false);
            // The button is captured by copy because the array from Others() is gone when the call
            // runs, and tested again because the button may be gone by then too.
            CallAfter(kLockSeconds, [other] {
                if (other) other->SetInteractable(true);
            });
        }
    }

    ObjectRef btnGo, counterGo;
    std::vector<ObjectRef> countersGo;

private:
    int type, pips;
    std::string_view clickEvent;
};

class FreeCoinDice final : public FreeCoinPips {
public:
    FreeCoinDice() : FreeCoinPips(kDice, 5, Events::EVT_CLICK_FREECOINDICE_GET) {}

    static void Describe(Members<FreeCoinDice>& m) {
        DescribePips(m);
        REEF_FIELDS(FreeCoinDice, rouletteBtn, moneyBtn);
    }

private:
    int Counter() const override { return ActivityFreeCoin::diceCounter; }
    std::array<Ref<Button>, 2> Others() const override { return {rouletteBtn, moneyBtn}; }

    Ref<Button> rouletteBtn, moneyBtn;
};

class FreeCoinRoulette : public FreeCoinPips {
public:
    // Hands its event to the protected constructor, through which a derived panel can choose
    // another one or none.
    FreeCoinRoulette() : FreeCoinRoulette(Events::EVT_CLICK_FREECOINROULETTE_GET) {}

    static void Describe(Members<FreeCoinRoulette>& m) {
        DescribePips(m);
        REEF_FIELDS(FreeCoinRoulette, diceButton, moneyButton);
    }

protected:
    /// An empty event raises nothing.
    explicit FreeCoinRoulette(std::string_view clickEvent) : FreeCoinPips(kRoulette, 4, clickEvent) {}

private:
    int Counter() const override { return ActivityFreeCoin::rouletteCounter; }
    std::array<Ref<Button>, 2> Others() const override { return {diceButton, moneyButton}; }

    Ref<Button> diceButton, moneyButton;
};

/// The season's copy of the roulette's claim, the same but for the click that it tells nobody of.
class WarcraftFreeCoinRoulette final : public FreeCoinRoulette {
public:
    WarcraftFreeCoinRoulette() : FreeCoinRoulette("") {}

    static void Describe(Members<WarcraftFreeCoinRoulette>& m) { m.Base<FreeCoinRoulette>(); }
};

// FreeCoinPips is left out of this list: it has pure virtual methods, so it cannot be created by
// itself.
REEF_COMPONENT(FreeCoinMain);
REEF_COMPONENT(FreeCoinMoney);
REEF_COMPONENT(FreeCoinDice);
REEF_COMPONENT(FreeCoinRoulette);
REEF_COMPONENT(WarcraftFreeCoinRoulette);

}  // namespace reef
