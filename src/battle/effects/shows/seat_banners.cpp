/*
 * Shows a seat's win as a banner near its cannon: a plain amount that goes after a few seconds, or
 * a wheel that may count up through tiers. SeatBanner places the object and fills in the name, and
 * the derived OnStart methods call it before adding their own part. The wheel's InitData turns the
 * gold into a count of reached tiers, which picks the single or the climbing show. For a climb,
 * timed callbacks switch isRolling on, and Update moves the number up one tier each time.
 */
#include "battle/effects/shows/seat_banners.h"

#include <algorithm>

#include "battle/effects/effect_support.h"
#include "battle/effects/game_effect.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "battle/engine/position.h"
#include "config/fish.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/logging.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/widgets/text.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr int kSeaGuardian = 1601;
/// Below this a turntable counts in ones.
constexpr int64_t kLeastRoundedGold = 1'000'000;

// Multiplying first keeps what dividing first would lose: 15 gives 135 / 10 = 13, not 9.
int64_t Paid(int64_t score) { return score * 9 / 10; }

}  // namespace

Vec2 BannerPosition(int seatId, Vec2 firePosition) {
    constexpr float kOffset = 150;
    return firePosition + Vec2(0, Position::GetRelativeSeat(seatId) <= 2 ? kOffset : -kOffset);
}

int64_t WorthOf(int64_t gold, int weaponMultiple) {
    constexpr float kMost = 9e18f;
    // Converting a float beyond the range of int64_t is undefined, so the value is held just
    // inside it. The result is cut twice: 1050.7 at a multiple of 100 gives 1050 and then 10.
    const float staked = std::clamp(static_cast<float>(gold) / Effects::kPayout, -kMost, kMost);
    return static_cast<int64_t>(staked) / std::max(weaponMultiple, 1);
}

void SeatBanner::Describe(Members<SeatBanner>& m) {
    m.Base<Component>();
    REEF_FIELDS(SeatBanner, numberText, nameText, pt, seatId, fishId, fishResId, fishType, gold);
}

void SeatBanner::OnEnable() {
    Hear(Events::PLAYER_LEAVE, [this](const Args& args) {
        if (args.Int(1) == seatId) Destroy(Object());
    });
}

void SeatBanner::OnStart() {
    Object().SetLocalPosition(BannerPosition(seatId, pt));
    if (const auto fish = Config::GetFish(fishResId)) nameText->SetText(Config::Str(fish->fishName));
}

REEF_COMPONENT(GameEffectGoldScroll);

void GameEffectGoldScroll::OnStart() {
    constexpr float kLifeSeconds = 4;
    SeatBanner::OnStart();
    numberText->SetText(Utils::GetGainNumberString(gold));
    Destroy(Object(), kLifeSeconds);
}

REEF_COMPONENT(GameEffectTurntable);

void GameEffectTurntable::Describe(Members<GameEffectTurntable>& m) {
    m.Base<SeatBanner>();
    REEF_FIELDS(GameEffectTurntable, ani, showEffectNumber, scoresConfig, evtId, weaponId, floatNumberTime);
}

void GameEffectTurntable::OnStart() {
    SeatBanner::OnStart();
    if (fishResId == kSeaGuardian) nameText->SetText(Config::Str("string_shenshoujiangli"));
    InitData();
    // A win below the first tier has nothing to climb, and shows just what was won.
    if (multiple <= 1) {
        ShowSingle();
    } else {
        ShowClimbing();
    }
}

void GameEffectTurntable::InitData() {
    tailLenth = gold >= kLeastRoundedGold ? TailUnit(gold) : 1;
    auto weapon = Config::GetWeapon(weaponId != 0 ? weaponId : Me::weaponId);
    if (!weapon) {
        GameLogger::LogWarningFormat(
            "GameEffectTurntable.InitData.configDta == null  weaponId:{0} fishId={1} fishResId={2}", weaponId, fishId,
            fishResId);
        weapon = Config::GetWeapon(Me::weaponId);
    }
    // Without a weapon, multiple stays 0 and scores stays empty, so OnStart takes the single show,
    // which does not read scores.
    if (!weapon) return;
    weaponMultiple = weapon->multiple;
    const int64_t worth = WorthOf(gold, weaponMultiple);
    for (const int tier : scoresConfig) {
        // At a multiple of 100, tiers 50, 100 and 200 become scores 5000, 10000 and 20000. A worth
        // of 120 reaches two of them, which is enough to climb.
        scores.push_back(int64_t{weaponMultiple} * tier);
        if (tier <= worth) ++multiple;
    }
}

void GameEffectTurntable::ShowSingle() {
    ShowGain(numberText, nullptr, gold, gold);
    ani->Play("ui_turntable_anim");
    RunAction(Object(), GAction::Sequence(
                            GAction::DelayTime(3), GAction::CallFunc(this, [this] { Effects::CommitCredit(evtId); }),
                            GAction::ScaleTo(0.2f, 1.2f), GAction::ScaleTo(0.2f, 0), GAction::RemoveSelf()));
}

void GameEffectTurntable::ShowClimbing() {
    constexpr float kFirstClimb = 2.5f, kSecondClimb = 6, kAfterLastClimb = 4;
    const bool triple = multiple > 2;
    ShowGain(numberText, nullptr, Paid(scores[0]), Paid(scores[0]));
    ani->Play(triple ? "ui_turntable_triple_anim" : "ui_turntable_double_anim");
    const auto climb = [this] {
        isRolling = true;
        if (GameEffect::inst) GameEffect::inst->ScreenShake_1();
    };
    CallAfter(kFirstClimb, climb);
    if (triple) CallAfter(kSecondClimb, climb);
    // With two tiers the climb starts at 2.5 s and the end comes at 6.5 s; with three or more,
    // climbs start at 2.5 s and 6 s and the end comes at 10 s. A climb must finish within the 3.5
    // s between them, or the second start is lost on a flag that is already set.
    CallAfter((triple ? kSecondClimb : kFirstClimb) + kAfterLastClimb, [this] {
        Effects::CommitCredit(evtId);
        Destroy(Object());
    });
}

void GameEffectTurntable::Update() {
    if (!isRolling) return;
    if (step + 1 >= scores.size()) return Destroy(Object());
    // Taken before step moves on, so the closing frame shows the tier's exact amount: scores of
    // 5000 and 10000 count from 4500 to 9000.
    int64_t shown = Paid(scores[step + 1]);
    if (timer <= floatNumberTime) {
        timer += Time::Delta();
        shown = CountedValue(Paid(scores[step]), shown, timer / floatNumberTime, tailLenth);
    } else {
        isRolling = false;
        ++step;
        timer = 0;
    }
    ShowGain(numberText, showEffectNumber, shown, shown);
}

}  // namespace reef
