// The golden pig's result as three reels, with the coins of each symbol and the lights around them. The reels stop
// one after another on the symbols of the last kill.

#include "activities/chance/golden_pig.h"
#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/contest_events.h"
#include "core/events/listening_component.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr std::string_view kAniType = "aniType";
// Values of the animator's aniType for the reels and their frame. The coins' animator has its own
// meaning for 1 and 2, see GoldenPigSlotCoin.
constexpr int kSpinning = 1, kStopped = 2, kHidden = 3;
constexpr int kSymbols = 6, kWealth = 1;

/// A result that has the wealth god or is doubled ends more slowly.
bool IsSpecial() { return GoldenPig::slotScoreDouble == 2 || std::ranges::count(GoldenPig::slotList, kWealth) > 0; }

void SetType(const Ref<Animator>& animator, int type) {
    if (animator) animator->SetInteger(kAniType, type);
}

// A symbol without a sprite leaves the icon as it was.
void ShowSymbol(const Ref<Image>& icon, int symbol) {
    const auto sprite = GoldenPig::rewardRes.find(symbol);
    if (icon && sprite != GoldenPig::rewardRes.end())
        icon->SetSprite(Asset::LoadSprite("atlas_golden_pig", sprite->second));
}

}  // namespace

class GoldenPigLight final : public Component {
public:
    static void Describe(Members<GoldenPigLight>& m) {
        REEF_FIELDS(GoldenPigLight, ani);
        m.Method("SetAnimator", &GoldenPigLight::SetAnimator);
    }

    void SetAnimator(int type) { SetType(ani, type); }

private:
    Ref<Animator> ani;
};

/// One reel; the one tagged 2 stops last and ends the spin.
class GoldenPigSlotMovie final : public Component {
    using Self = GoldenPigSlotMovie;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, slotTag, ani, icon1, icon2, icon3, seatId);
        m.Method("SetSeatId", &Self::SetSeatId);
        m.Method("StartMovie", &Self::StartMovie);
        m.Method("OnSlotEnd", &Self::OnSlotEnd);
        m.Method("ReSetReward", &Self::ReSetReward);
        m.Method("DelayForEnd", &Self::DelayForEnd);
    }

    // Has to arrive before StartMovie runs, 1.5 s after the start, as the spin sound is decided
    // there.
    void SetSeatId(int seat) { seatId = seat; }

private:
    void OnStart() override { CallAfter(1.5f, &Self::StartMovie); }

    void StartMovie() {
        SetType(ani, kSpinning);
        // The tag staggers the stops: counted from OnStart, the reels 0, 1 and 2 stop after 3, 4
        // and 5 s.
        CallAfter(1.5f + static_cast<float>(slotTag), &Self::OnSlotEnd);
        // One reel plays the sound for all three, and just at the own seat.
        if (slotTag == 0 && seatId == Game::seatId) Audio::PlayEffect("golden_pig_slot");
    }

    // The final symbols are put in before the animator leaves the spin, so that the reel stops on
    // the right picture. The last reel then reports the end, at once or, for a special result, a
    // second later.
    void OnSlotEnd() {
        ReSetReward();
        SetType(ani, kStopped);
        if (slotTag != 2) return;
        if (IsSpecial()) return CallAfter(1, &Self::DelayForEnd);
        DelayForEnd();
    }

    // Needs a result of exactly three symbols and a tag from 0 to 2; otherwise the reel keeps the
    // icons it has.
    void ReSetReward() {
        const std::vector<int>& symbols = GoldenPig::slotList;
        if (symbols.size() != 3 || slotTag < 0 || slotTag > 2) return;
        const int symbol = symbols[static_cast<size_t>(slotTag)];
        ShowSymbol(icon1, symbol);
        // The two other icons take the symbols before and after, in a ring of six: symbol 5 has 4
        // and 6 beside it, symbol 1 has 6 and 2, and symbol 6 has 5 and 1.
        ShowSymbol(icon2, symbol == 1 ? kSymbols : symbol - 1);
        ShowSymbol(icon3, symbol == kSymbols ? 1 : symbol + 1);
    }

    // The event carries no seat. GoldenPigSlot compares its own seatId when it hears it, and
    // GoldenPigSlotCoin shows its numbers whatever the seat.
    void DelayForEnd() { EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT_END); }

    int slotTag = 0, seatId = 0;
    Ref<Animator> ani;
    Ref<Image> icon1, icon2, icon3;
};

/// The three reels together.
class GoldenPigSlot final : public ListeningComponent {
    using Self = GoldenPigSlot;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, ani, reels, light, seatId);
        m.Method("SetSeatId", &Self::SetSeatId);
        m.Method("SetAnimationType", &Self::SetAnimationType);
        m.Method("ShowLight", &Self::ShowLight);
        m.Method("ForSlotHide", &Self::ForSlotHide);
    }

    // The reels hold their own copy of the seat, so it is handed on here; setting the field alone
    // would leave them at their old seat.
    void SetSeatId(int seat) {
        seatId = seat;
        for (const Ref<GoldenPigSlotMovie>& reel : reels) {
            if (reel) reel->SetSeatId(seat);
        }
    }

private:
    void OnEnable() override { Hear(Events::EVT_GOLDEN_PIG_SLOT_END, &Self::OnSlotEnd); }

    void SetAnimationType(int type) { SetType(ani, type); }

    void ShowLight(int type) {
        if (light) light->SetAnimator(type);
    }

    // The banner is told to go whoever won. Another seat's reels then vanish after 4 s without a
    // closing animation. The own seat's hide at once and are gone after 5 s, or for a special
    // result stay 5 s in the stopped state first, which makes 10 s.
    void OnSlotEnd() {
        EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
        if (seatId != Game::seatId) return Destroy(Object(), 4);
        if (!IsSpecial()) return ForSlotHide();
        SetAnimationType(kStopped);
        CallAfter(5, &Self::ForSlotHide);
    }

    // The destruction is delayed so that the hiding animation has time to play.
    void ForSlotHide() {
        SetAnimationType(kHidden);
        Destroy(Object(), 5);
    }

    Ref<Animator> ani;
    std::vector<Ref<GoldenPigSlotMovie>> reels;
    Ref<GoldenPigLight> light;
    int seatId = 0;
};

/// The coins of each symbol, shown as the reels stop.
class GoldenPigSlotCoin final : public ListeningComponent {
    using Self = GoldenPigSlotCoin;

public:
    static void Describe(Members<Self>& m) { REEF_FIELDS(Self, ani, coin1, coin2, coin3); }

private:
    void OnEnable() override { Hear(Events::EVT_GOLDEN_PIG_SLOT_END, &Self::OnSlotEnd); }

    // Reads the shared scores at the moment of the stop, so they must be stored before the spin
    // ends. A missing score counts as 0, and 0 is shown as "?".
    void OnSlotEnd() {
        constexpr int kDigits = 9;
        const std::array<Ref<Text>, 3> coins{coin1, coin2, coin3};
        const std::vector<int64_t>& scores = GoldenPig::slotScore;
        for (size_t i = 0; i < coins.size(); ++i) {
            const int64_t score = i < scores.size() ? scores[i] : 0;
            if (coins[i]) coins[i]->SetText(score == 0 ? "?" : Utils::MoneyFormat(score, kDigits));
        }
        // Here 2 stands for a doubled win and 1 for a plain one, not for stopped and spinning.
        SetType(ani, GoldenPig::slotScoreDouble == 2 ? 2 : 1);
    }

    Ref<Animator> ani;
    Ref<Text> coin1, coin2, coin3;
};

REEF_COMPONENT(GoldenPigLight);
REEF_COMPONENT(GoldenPigSlotMovie);
REEF_COMPONENT(GoldenPigSlot);
REEF_COMPONENT(GoldenPigSlotCoin);

}  // namespace reef
