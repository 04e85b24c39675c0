/*
 * Turns a win into a list of tier amounts and presents them one after another, each with a flash.
 * OnStart builds the list, and Update moves through it with count as the index and timer as the
 * progress of the current step. Flash and Update share the rolling flag: the count stands still
 * until the flash's action sets it again. Finish stops Update and clears the show away.
 */
#include "battle/effects/shows/float_turntable.h"

#include "battle/effects/effect_support.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/shows/seat_banners.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr std::string_view kSparkles = "ui_dazhuanpan_lizi01", kCoinBurst = "e_jinbi_03";
/// The opening count is cut short, and the first flash jumps the rest.
constexpr float kOpeningSeconds = 1.2f, kOpeningPace = 1.5f;
constexpr float kTierSeconds = 1, kLingerSeconds = 6;

}  // namespace

REEF_COMPONENT(GameEffectFloatTurntable);

void GameEffectFloatTurntable::Describe(Members<GameEffectFloatTurntable>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectFloatTurntable, turntable, text, textBlur, fishGo, ptFrom, ptTo, fishType, seatId, fishId,
                gold, scoresConfig);
}

void GameEffectFloatTurntable::OnStart() {
    const int weaponMultiple = Effects::SeatMultiple(Game::seatId, 1);
    const int64_t worth = WorthOf(gold, weaponMultiple);
    // Tiers must be in ascending order, as the first one out of reach ends the loop. With tiers
    // 100, 200 and 500, a worth of 250 and a multiple of 10, scores becomes 1000 and 2000.
    for (const int tier : scoresConfig) {
        if (worth < tier) break;
        scores.push_back(int64_t{weaponMultiple} * tier);
    }
    if (scores.empty()) scores.push_back(gold);  // below the first tier: just what was won
    Object().SetLocalPosition(BannerPosition(seatId, ptTo));
    Effects::Load(Object(), kSparkles);
}

void GameEffectFloatTurntable::Update() {
    if (changeOver) return;
    if (count == 0 && timer < kOpeningSeconds) {
        // Progress stays below 1.2 / 1.5 = 0.8 here, so the flash has a gap to jump.
        Show(CountedValue(0, scores[0], timer / kOpeningPace));
    } else {
        if (count + 1 >= scores.size()) return Finish();
        if (timer > kTierSeconds) {
            // Flash reads scores[count], so it must come before the increment.
            Flash();
            rolling = false;
            timer = 0;
            ++count;
        }
        // Returning here also holds timer at 0, so the pause for the flash takes nothing from the
        // next roll.
        if (!rolling) return;
        Show(CountedValue(scores[count - 1], scores[count], timer / kTierSeconds));
    }
    timer += Time::Delta();
}

void GameEffectFloatTurntable::Show(int64_t amount) { text->SetText(std::to_string(amount)); }

void GameEffectFloatTurntable::Flash() {
    constexpr float kJump = 1.7f;
    Show(scores[count]);
    text->Object().SetLocalScale(kJump);
    // The number shrinks back over 0.7 seconds, and only then may the count go on.
    RunAction(text->Object(),
              GAction::Sequence(GAction::ScaleTo(0.7f, 1), GAction::CallFunc(this, [this] { rolling = true; })));

    textBlur->SetText(text->GetText());
    // The copy grows and fades for 0.4 seconds. The steps of zero length then put back its scale
    // and opacity, ready for the next flash.
    RunAction(textBlur->Object(),
              GAction::Spawn(GAction::Sequence(GAction::ScaleTo(0.4f, 1.8f), GAction::ScaleTo(0, kJump)),
                             GAction::Sequence(GAction::Show(), GAction::FadeTo(0.4f, 0), GAction::FadeTo(0, 1),
                                               GAction::Hide())));
    Effects::Load(Object(), kSparkles);
}

void GameEffectFloatTurntable::Finish() {
    changeOver = true;
    Flash();
    // The turntable is gone after about 1.43 seconds, but the burst is loaded on this object,
    // which lingers for 6.
    RunAction(turntable,
              GAction::Sequence(GAction::DelayTime(1.2f),
                                GAction::CallFunc(this, [this] { Effects::Load(Object(), kCoinBurst); }),
                                GAction::ScaleTo(0.08f, 1.2f), GAction::ScaleTo(0.15f, 0), GAction::RemoveSelf()));
    Destroy(Object(), kLingerSeconds);
}

}  // namespace reef
