/*
 * Runs the weapon on timers set in Init(): the crab glides to the middle, the storm loads after 3
 * seconds and Fire() strikes at 9.1. Outside the tutorial the client that plays the seat then
 * reports the fish around the centre, and HAMMER_FIRE brings the total to OnBurst(). The tutorial
 * calls OnBurst() directly. From there the gain is booked, then paid as the turntable appears, and
 * the effect ends.
 */
#include "battle/hud/weapons/hammer.h"

#include "battle/effects/coins/fake_coin.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/analytics/bi.h"
#include "core/audio/audio.h"
#include "core/events/skill_events.h"
#include "guide/guide_manager.h"
#include "net/requests/skills.h"

namespace reef {
namespace {

constexpr float kDrawSeconds = 2, kStrikeDelay = 3, kStormSeconds = 6.1f, kCrushSeconds = 0.3f;
constexpr float kRadius = 6, kStep = 1;
constexpr float kCreditSeconds = 10, kTurntableDelay = 1.5f, kTurntableSeconds = 5.5f;
constexpr int kTutorialGain = 3000;
constexpr float kTutorialReportDelay = 2;

void ReportGuideStep(int eventId) { BI::Inst().ReportBi(eventId, {GuideManager::guideStepId}); }

}  // namespace

void GameEffectHammer::Describe(Members<GameEffectHammer>& m) {
    m.Base<SpecialWeapon>();
    REEF_FIELDS(GameEffectHammer, fishResId, crab_go);
}

void GameEffectHammer::Init(int seat, int bossFishId, int bossResId) {
    TakeSeat(seat);
    fishResId = bossResId;
    // Derived from fishResId, so it must follow that assignment; Fire() sends it with the report.
    skillId = BossWeaponSkill(fishResId);
    HearForSeat(Events::HAMMER_FIRE, [this](const Args& args) { OnBurst(args.Long(1)); });
    ShowTitle("hammer_panel");
    if (const Ref<FishView> crab = TakeOverBoss(bossFishId)) {
        crab_go = crab->Object();
        RunAction(crab_go, GAction::MoveTo(kDrawSeconds, Vec2(0)));
    }
    CallAfter(kStrikeDelay, &GameEffectHammer::GetHammer);
    CallAfter(kStrikeDelay + kStormSeconds, &GameEffectHammer::Fire);
}

void GameEffectHammer::GetHammer() {
    Load("effect_shandian");
    Audio::PlayEffect("boss_1403");
}

void GameEffectHammer::Fire() {
    // Tells OnSeatLeft() that the strike is past. If the seat empties earlier, that method only
    // removes the panels and the SeatWasLeft() branch below ends the effect.
    hasFired = true;
    // The blow has killed the crab: it goes under the hammer rather than standing on at the centre like a live one.
    if (crab_go) RunAction(crab_go, GAction::ScaleTo(kCrushSeconds, 0));
    if (Game::isSingleMode) {
        OnBurst(kTutorialGain);
        GameEffectFakeCoin::PlayFishPos(seatId, kRadius, kStep, true, true);
    } else if (IsPlayedHere()) {
        NetSender::DrammerFire(FishAround(Vec2(0), kRadius, kStep), skillId, seatId);
    } else if (SeatWasLeft()) {
        End(kTurntableDelay);
    }
}

// The storm is played out, but no answer will come to end it.
void GameEffectHammer::OnSeatLeft() {
    RemovePanels();
    if (hasFired) End(kTurntableDelay);
}

void GameEffectHammer::OnBurst(int64_t total) {
    // Only the first total counts; a second would book and pay again.
    if (std::exchange(hasGain, true)) return;
    gain = total;
    BookGain(kCreditSeconds);
    CallAfter(kTurntableDelay, &GameEffectHammer::ShowGain);
    // 7 seconds after the burst, which leaves the turntable 5.5.
    End(kTurntableDelay + kTurntableSeconds);
}

void GameEffectHammer::ShowGain() {
    PayGain();
    ShowTurntable("gold_hammer_turntable");
    if (!Game::isSingleMode) return;
    ReportGuideStep(BIEvents::FORCE_GUIDE_HAMMER_DIE_EFFECT);
    // The step id is read when the timer runs, so this report carries the step that is current by
    // then.
    CallAfter(kTutorialReportDelay, [] { ReportGuideStep(BIEvents::FORCE_GUIDE_HAMMER_TURNTABLE); });
}

REEF_COMPONENT(GameEffectHammer);

}  // namespace reef
