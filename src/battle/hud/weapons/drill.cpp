/*
 * Plays a seat's drill from the boss's death to the payout: a crab flies to the cannon, a shot is
 * aimed, and a projectile bounces between the edges until it explodes and a turntable shows the
 * gain. Flags carry the state, because server events can arrive at any stage. readyFire opens the
 * aiming and alreadyFire closes it, launched and hasGain let their steps run once, and the loss of
 * hasEnergy turns the drill into a ball that explodes near the middle. Only the client that plays
 * the seat reports shots, hits and the blast; the others just show them.
 */
#include "battle/hud/weapons/drill.h"

#include <algorithm>

#include "battle/effects/game_effect.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/engine/robots/robot.h"
#include "battle/hud/wings/wing_tip.h"
#include "battle/protocol/game.h"
#include "config/fish.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "core/logging.h"
#include "core/utils/server_clock.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "net/requests/skills.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kCountdownTime = 32;
constexpr float kRobotLeastAimSeconds = 2, kRobotMostAimSeconds = 6;
constexpr float kSpentSpeed = 0.85f, kBallSeconds = 3.5f;
constexpr float kTrailSoundSeconds = 1.373f, kBurstSeconds = 3;
constexpr int kReportWindowFrames = 30;
/// How far from the middle the ball may explode, as a fraction of the screen.
constexpr float kBlastBox = 0.2f;
constexpr float kBlastRadius = 6, kBlastStep = 1.5f;
constexpr float kBounceShake = 0.05f, kBounceShakeSeconds = 0.06f;
constexpr float kCreditSeconds = 10, kTurntableDelay = 1.5f, kTurntableSeconds = 6.5f;

void ShakeSea(Vec2 direction) {
    Audio::PlayEffect("boss_1401_edge");
    const ObjectRef gameRoot = World::Find("Root3D");
    if (!gameRoot) return;
    const auto move = [](Vec2 by) { return GAction::MoveBy(kBounceShakeSeconds, by)->Ease(EaseType::ExpoOut); };
    // The sign keeps only the direction, and an axis of 0 stays still. The two moves cancel out,
    // so the sea ends where it began however often it is hit.
    const Vec2 offset = glm::sign(direction) * kBounceShake;
    RunAction(gameRoot, GAction::Sequence(move(-offset), move(offset)));
}

bool IsInBlastBox(Vec2 point) {
    return std::abs(point.x) <= kBlastBox * Position::uiWidth && std::abs(point.y) <= kBlastBox * Position::uiHeight;
}

}  // namespace

void GameEffectDrill::Describe(Members<GameEffectDrill>& m) {
    m.Base<SpecialWeapon>();
    REEF_FIELDS(GameEffectDrill, drillFishId, fishResId, transDrill, hasEnergy, readyFire, alreadyFire, shootTimer);
}

void GameEffectDrill::Init(int seat, Vec2 bossPos, int bossFishId, int bossResId) {
    TakeSeat(seat);
    drillFishId = bossFishId;
    fishResId = bossResId;
    skillId = BossWeaponSkill(fishResId);
    // The number is the place of the fish id among the event's arguments. FireOwn sends seat, aim
    // and fish id, so the id is at 2 and the aim at 1.
    HearForDrill(Events::DRILL_FIRE, 2, [this](const Args& args) { Launch(args.Get<Vec2>(1)); });
    HearForDrill(Events::DRILL_OVER, 1, [this] {
        // Before the launch there is no projectile to slow down, and the event is ignored.
        if (!transDrill) return;
        flight.speed = kSpentSpeed;
        hasEnergy = false;
    });
    HearForDrill(Events::DRILL_EXPLODE, 4, [this](const Args& args) { OnGain(args.Long(3)); });
    if (IsOwn()) StartAiming();
    ShowTitle("drill_panel");
    FlyCrabToCannon(bossPos);
}

void GameEffectDrill::HearForDrill(std::string_view event, int fishIdIndex, EventCenter::Listener onEvent) {
    HearForSeat(event, [=, this](const Args& args) {
        // The same seat can have more than one drill in play, and each may react only to events
        // that carry its own boss's id.
        if (args.Int(fishIdIndex) == drillFishId) onEvent(args);
    });
}

void GameEffectDrill::FlyCrabToCannon(Vec2 from) {
    const ObjectRef crab = Load("crab_ztp", from);
    crab->SetLocalAngle(IsFarSide() ? 180 : 0);
    const ActionPtr leap = GAction::Spawn(GAction::MoveTo(1.6f, Muzzle()),
                                          GAction::Sequence(GAction::ScaleTo(0.8f, 3), GAction::ScaleTo(0.8f, 1)));
    RunAction(crab,
              GAction::Sequence(GAction::DelayTime(1.5f), leap, GAction::CallFunc(this, &GameEffectDrill::OnReady),
                                GAction::ScaleTo(0.3f, 0), GAction::RemoveSelf()));
}

void GameEffectDrill::OnReady() {
    // The crab needs 3.1 seconds to land. If the server's shot or gain has come by then, asking
    // for a shot would be too late.
    if (launched || hasGain) return;
    readyFire = true;
    EventCenter::Trigger(Events::DRILL_SET, {seatId});
    if (IsOwn()) {
        if (const auto tip = WingTip::Inst()) tip->Show("fish_text_launch");
    } else {
        CallAfter(Random::Range(kRobotLeastAimSeconds, kRobotMostAimSeconds), &GameEffectDrill::DelayFire);
    }
}

void GameEffectDrill::StartAiming() {
    listener.swallow = true;
    // Touches are taken only once the crab has landed; until then false lets them go on to the
    // cannon.
    listener.onTouchBegin = [this] { return readyFire; };
    listener.onTouchMove = [](Vec2 point) { EventCenter::Trigger(Events::ROTATE_BATTERY, {Me::userId, point}); };
    listener.onTouchEnd = {this, &GameEffectDrill::FireOwn};
    TouchEngine::Add(listener);
}

void GameEffectDrill::StopAiming() {
    TouchEngine::Remove(listener);
    // Ends the countdown in Update and turns a later FireOwn into nothing, so the touch and the
    // timer cannot both fire.
    alreadyFire = true;
    Destroy(countdownGo);
}

void GameEffectDrill::CountDown() {
    shootTimer -= Time::Delta();
    // When time runs out the drill fires by itself at the last point aimed at, or at the middle if
    // there is no play.
    if (shootTimer <= 0) return FireOwn(Game::play ? Game::play->lastFirePtUI : Vec2(0));
    if (shootTimer > kCountdownTime) return;
    if (!countdownGo) {
        countdownGo = Load("drill_timer", Muzzle());
        countdownText = countdownGo->FindDeep("seconds")->GetComponent<Text>();
    }
    // Rounded up to the running second: 31.4 shows 32 and 0.3 shows 1, so the display does not sit
    // at 0 before the shot.
    countdownText->SetText(std::to_string(static_cast<int>(shootTimer) + 1));
}

void GameEffectDrill::FireOwn(Vec2 aim) {
    if (alreadyFire) return;
    // This drill hears its own event and launches at once instead of waiting for the server. A
    // later echo is dropped by the launched flag in Launch.
    EventCenter::Trigger(Events::DRILL_FIRE, {seatId, aim, drillFishId});
    SendFire(aim);
    StopAiming();
}

// A robot's drill flies when the server's echo comes.
void GameEffectDrill::DelayFire() {
    if (IsPlayedHere() && !launched) SendFire(Robot::GetRandomFirePos());
}

void GameEffectDrill::SendFire(Vec2 aim) const {
    const Vec2 at = Position::Value2PercentUI(aim);
    NetSender::DrillFire(at.x, at.y, drillFishId, skillId, seatId);
}

void GameEffectDrill::Launch(Vec2 aim) {
    if (std::exchange(launched, true)) return;
    readyFire = false;
    // An aim right at the muzzle would give a direction of length zero, so a point one unit in
    // front of it is used instead.
    flight.Start(Muzzle(), (aim == Muzzle() ? Muzzle(1) : aim) - Muzzle(), Utils::Tick());
    awakeMaskGo = Load("boss_mask_alpha");
    LoadProjectile("drill_bullet_1", Muzzle());
    transDrill->SetLocalAngle(flight.Heading());
    const ActionPtr whir = GAction::CallFunc([] { Audio::PlayEffect("boss_1401_trail"); });
    RunAction(transDrill, GAction::RepeatForever(GAction::Sequence(whir, GAction::DelayTime(kTrailSoundSeconds))));
}

void GameEffectDrill::LoadProjectile(std::string_view name, Vec2 at) {
    Destroy(transDrill);
    transDrill = Asset::LoadPrefab(Object(), "ui_fire", name);
    transDrill->SetLocalPosition(at);
}

void GameEffectDrill::Update() {
    if (IsOwn() && !alreadyFire) CountDown();
    if (!transDrill) return;
    // Explode clears transDrill, which the lines below use, so Update has to return here. A ball
    // whose time is up flies on until it enters the box; on a screen 1000 wide that means x from
    // -200 to 200.
    if (readyExplode && IsInBlastBox(transDrill->LocalPosition())) return Explode();
    if (hasEnergy && Game::playing) CheckCollision();
    const int64_t now = Utils::Tick();
    transDrill->SetLocalPosition(flight.PositionAt(now));
    if (now >= flight.nextCollideTick) OnReachEdgePoint();
}

void GameEffectDrill::OnReachEdgePoint() {
    // The change waits for an edge even if the energy ran out in mid-flight. Clearing showTrail
    // makes it happen once, and from then on the projectile is no longer turned to its heading.
    if (showTrail && !hasEnergy) {
        showTrail = false;
        flight.ReviseAngle();
        LoadProjectile("drill_bullet_2", flight.nextPoint);
        CallAfter(kBallSeconds, [this] { readyExplode = true; });
    }
    const DrillFlight::Bounce bounce = flight.TurnAtEdge();
    // In a corner both can be set, and the sea then shakes along both axes.
    if (bounce.side) ShakeSea({flight.moveDir.x, 0});
    if (bounce.topOrBottom) ShakeSea({0, flight.moveDir.y});
    if (showTrail) transDrill->SetLocalAngle(flight.Heading());
    // The burst belongs to the edge just reached, so it is shown before the next leg is planned.
    Flash("explode_ztp", flight.nextPoint, kBurstSeconds);
    flight.PlanLeg();
}

void GameEffectDrill::CheckCollision() {
    const Ref<BattleWorld> world = BattleWorld::Current();
    const Vec2 at = transDrill->LocalPosition();
    const int fishId = world ? world->GetFishAtPosition(Position::UI2View(at)) : 0;
    // A fish counts once per window of 30 frames. One touched at frame 25 is ignored until the
    // list is cleared at frame 30, and is reported again if it is still under the drill at frame
    // 31.
    if (fishId > 0 && std::ranges::count(collideFishes, fishId) == 0) {
        collideFishes.push_back(fishId);
        const auto kind = Config::GetFish(world->GetFishResID(fishId));
        // The burst grows with the kind of fish: type 3 gives 1 + 0.2 * 3 = 1.6, and an unknown
        // fish keeps 1.
        Flash("explode_ztp_jinbi", at, kBurstSeconds)->SetLocalScale(1 + 0.2f * (kind ? kind->fishType : 0));
        if (IsPlayedHere()) NetSender::DrillHit(fishId, drillFishId, skillId, seatId);
    }
    if (Time::Frame() % kReportWindowFrames == 0) collideFishes.clear();
}

void GameEffectDrill::Explode() {
    constexpr float kReportDelay = 0.5f, kExplosionSeconds = 2.5f, kMaskFadeSeconds = 1;
    const Vec2 at = transDrill->LocalPosition();
    readyExplode = false;
    // Emptying the reference stops the flight in Update and keeps OnGain from exploding the drill
    // a second time.
    Destroy(std::exchange(transDrill, nullptr));
    Flash("fish_explode_custom", at, kExplosionSeconds);
    if (GameEffect::inst) GameEffect::inst->ScreenShake_2();
    CallAfter(kReportDelay, [this, at] { ReportBlast(at); });

    if (!awakeMaskGo) return;
    if (const Ref<Animator> animator = awakeMaskGo->GetComponent<Animator>()) {
        animator->Play("boss_awake_mask_alpha_disappare");
    } else {
        GameLogger::LogError("GameEffectDrill : Not found boss_awake_mask_alpha_disappare animation");
    }
    // Destroyed only after a second, to leave the fade time to play.
    Destroy(awakeMaskGo, kMaskFadeSeconds);
}

void GameEffectDrill::ReportBlast(Vec2 at) const {
    // Checked when the delay is over, as the gain may have arrived meanwhile and the report would
    // then serve no purpose.
    if (!IsPlayedHere() || hasGain) return;
    const Vec2 loc = Position::Value2PercentUI(at);
    NetSender::DrillExplode(FishAround(at, kBlastRadius, kBlastStep), loc.x, loc.y, drillFishId, skillId, seatId);
}

void GameEffectDrill::OnGain(int64_t total) {
    // Set before Explode is called below, so that the delayed ReportBlast finds it and sends
    // nothing. A repeated event cannot pay twice.
    if (std::exchange(hasGain, true)) return;
    // The server may end a drill before this client's has come that far.
    StopAiming();
    if (transDrill) Explode();

    gain = total;
    BookGain(kCreditSeconds);
    CallAfter(kTurntableDelay, [this] { ShowTurntable("gold_drill_turntable"); });
    // The payout comes 1.5 + 6.5 = 8 seconds after the event, when the turntable has had its time.
    // End follows PayGain, which still needs the gain held here.
    CallAfter(kTurntableDelay + kTurntableSeconds, [this] {
        PayGain();
        End();
    });
}

REEF_COMPONENT(GameEffectDrill);

}  // namespace reef
