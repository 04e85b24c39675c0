/*
 * Carries a bomb from the tap to the payout. The owner's tap only sends the aim; nothing flies
 * until NBOMB_FIRE comes back, which starts the flight and a timer of the same length. When that
 * runs out, the client that plays the seat reports the fish around the target. NBOMB_EXPLODE then
 * brings the gain, which sets how long the effect stays and what the owner sees.
 */
#include "battle/hud/weapons/nbomb.h"

#include "battle/effects/game_effect.h"
#include "battle/engine/position.h"
#include "config/texts.h"
#include "core/audio/audio.h"
#include "core/events/skill_events.h"
#include "net/requests/skills.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

constexpr float kFlightSeconds = 2.7f;  // the templates and the sound are timed to it
constexpr float kShakeSeconds = 1.5f, kShakeStrength = 0.1f;
constexpr float kBlastRadius = 3.5f, kBlastStep = 0.3f;
constexpr float kWinDelay = 3, kMissDelay = 2, kCreditSeconds = 10;

}  // namespace

void GameEffectNbomb::Init(int seat, int skill) {
    TakeSeat(seat);
    skillId = skill;
    HearForSeat(Events::NBOMB_FIRE, {this, &GameEffectNbomb::OnEventFire});
    HearForSeat(Events::NBOMB_EXPLODE, {this, &GameEffectNbomb::OnEventExplode});
    if (!IsOwn()) return;
    listener.swallow = true;
    listener.onTouchBegin = [](Vec2) { return true; };
    listener.onTouchEnd = {this, &GameEffectNbomb::OnTouchEnd};
    TouchEngine::Add(listener);
}

void GameEffectNbomb::OnDisable() {
    SpecialWeapon::OnDisable();
    // May be the second removal after OnTouchEnd(), or one for a seat that never listened.
    TouchEngine::Remove(listener);
}

void GameEffectNbomb::OnTouchEnd(Vec2 point) {
    const Vec2 aim = Position::Value2PercentUI(point);
    NetSender::NbombFire(skillId, aim.x, aim.y);
    // One tap is one bomb; later touches are no longer swallowed.
    TouchEngine::Remove(listener);
}

void GameEffectNbomb::OnEventFire(const Args& args) {
    if (std::exchange(wasFired, true)) return;
    const Vec2 aim = args.Get<Vec2>(1);
    // Turns the shares of the screen back into this screen's own UI units.
    const Vec2 target = Position::Percent2ValueUI(aim.x, aim.y);
    ShowFlight(target);
    // Set apart from ShowFlight(), so the report goes out even if a template fails to load.
    CallAfter(kFlightSeconds, [this, target] {
        if (IsPlayedHere()) NetSender::NbombExplode(skillId, FishAround(target, kBlastRadius, kBlastStep), seatId);
    });
}

void GameEffectNbomb::ShowFlight(Vec2 target) {
    const ObjectRef missile = Load("e_hedan_super_fly", Position::GetBatteryPositionUI(relativeSeat));
    if (!missile) return;
    missile->SetLocalAngle(IsFarSide() ? 180 : 0);
    // Loaded at launch, not at impact: its template holds the wait for the missile.
    if (!Load("e_hedan_super_explode", target)) return;
    CallAfter(kFlightSeconds, [] {
        if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(kShakeSeconds, kShakeStrength);
    });
    Audio::PlayEffect("effect_nbomb");
}

void GameEffectNbomb::OnEventExplode(const Args& args) {
    if (std::exchange(hasExploded, true)) return;
    gain = args.Long(1);
    // A miss books nothing and closes after 2 seconds instead of 3.
    if (gain > 0) BookGain(kCreditSeconds);
    CallAfter(gain > 0 ? kWinDelay : kMissDelay, [this] {
        // gain and evtId are still read after End(), so it must not free this object at once.
        End();
        if (!IsOwn()) return;
        if (gain <= 0) return MessageBox::Inst()->Show(Config::Str("string_meidazhao"));
        if (GameEffect::inst) GameEffect::inst->BigWin(gain, evtId, 0);
    });
}

REEF_COMPONENT(GameEffectNbomb);

}  // namespace reef
