/*
 * Aims, fires and draws a reflected beam, and reports the fish that it touches. Lifting the finger
 * raises LASER_FIRE locally and sends the aim; the event starts _FireLaser() after a short charge.
 * Each leg has its own body segment, which Update() stretches behind the moving head. When a leg's
 * time is up, the direction is mirrored and _MoveToEdgePoint() plans the next. The corners
 * gathered in edgePoints keep the finished legs deadly until LASER_END sets isOver, thins the
 * segments and ends the effect.
 */
#include "battle/hud/weapons/laser.h"

#include "battle/effects/game_effect.h"
#include "battle/engine/game_view.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/engine/robots/robot.h"
#include "battle/protocol/game.h"
#include "config/battle_ids.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "core/utils/server_clock.h"
#include "engine/scene/world.h"
#include "net/requests/skills.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kChargeSeconds = 0.4f, kHumSeconds = 0.3443f, kThinningSeconds = 0.75f, kEndSeconds = 1;
constexpr float kWalletHoldSeconds = 10;
constexpr float kBarrelLength = 100;
constexpr float kBodyLength = 640;  // of a segment at scale 1
// As shares of a segment's scale: 0.1 is 64 UI units and 0.03 is 19.2.
constexpr float kBodyOverhang = 0.1f, kGrowthPerFrame = 0.03f;
constexpr float kEdgeTolerance = 1;
// Three reflections make four legs.
constexpr int kReflections = 3;
constexpr int kReportWindowFrames = 60;

/// The angle at which a template that points up points along `direction`.
float Heading(Vec2 direction) { return std::atan2(-direction.x, direction.y) * kRadToDeg; }

bool IsAtEdge(float coordinate, float halfSpan) { return std::abs(std::abs(coordinate) - halfSpan) <= kEdgeTolerance; }

}  // namespace

void GameEffectLaser::Describe(Members<GameEffectLaser>& m) {
    m.Base<SpecialWeapon>();
    REEF_FIELDS(GameEffectLaser, speed, laserWidth, readyFire, rebound, edgePoints);
}

void GameEffectLaser::Init(int seat, int skill) {
    TakeSeat(seat);
    if (skill < SkillId::LASER1 || skill > SkillId::LASER4) {
        // Comes before Fail(), which throws and would leave the effect in place.
        End();
        Fail("the skill {} is no laser", skill);
    }
    skillId = skill;
    // The first strength gives "e_shandian_leve01"; the head and mask templates share that stem.
    laserBody = fmt::format("e_shandian_leve{:02}", skill - SkillId::LASER1 + 1);
    laserHead = laserBody + "_tou";
    laserTail = laserBody + "_mask";
    HearForSeat(Events::LASER_FIRE, {this, &GameEffectLaser::OnEventLaserFire});
    HearForSeat(Events::LASER_END, {this, &GameEffectLaser::OnEventLaserEnd});
    if (IsOwn()) InitTouchListener();
}

void GameEffectLaser::InitTouchListener() {
    readyFire = true;
    listener.swallow = true;
    listener.onTouchBegin = {this, &GameEffectLaser::OnTouchBegin};
    listener.onTouchMove = {this, &GameEffectLaser::OnTouchMove};
    listener.onTouchEnd = {this, &GameEffectLaser::OnTouchEnd};
    TouchEngine::Add(listener);
}

// The listener's callbacks point at this object, so it must not stay registered after it. This
// also runs for seats that never added a listener.
void GameEffectLaser::OnDisable() {
    SpecialWeapon::OnDisable();
    TouchEngine::Remove(listener);
}

void GameEffectLaser::OnTouchMove(Vec2 point) { EventCenter::Trigger(Events::ROTATE_BATTERY, {Me::userId, point}); }

void GameEffectLaser::OnTouchEnd(Vec2 point) {
    // Closes OnTouchBegin(), so one laser gives one shot.
    readyFire = false;
    EventCenter::Trigger(Events::LASER_FIRE, {seatId, point, skillId});
    // The local event carries UI units, while the network gets a share of the screen that does not
    // depend on its size.
    const Vec2 aim = Position::Value2PercentUI(point);
    NetSender::LaserFire(aim.x, aim.y);
}

void GameEffectLaser::OnEventLaserFire(const Args& args) {
    CallAfter(kChargeSeconds, [this, aim = args.Get<Vec2>(1)] { _FireLaser(aim); });
}

void GameEffectLaser::_FireLaser(Vec2 aim) {
    // A second fire event finds the first beam's body and is dropped; so is a shot whose laser was
    // ended during the charge.
    if (transBody || isOver) return;
    const Vec2 shot = aim - Muzzle();
    const float distance = glm::length(shot);
    // An aim on the muzzle itself, or one that is not finite, has no usable direction; the beam
    // then follows the barrel.
    moveDir = std::isnormal(distance) ? shot / distance : Muzzle(1) - Muzzle();

    const Vec2 start = Muzzle() + moveDir * kBarrelLength;
    transHead = Load(laserHead, start);
    if (!transHead) return;
    transHead->SetLocalAngle(Heading(moveDir));
    _CreatLaser();
    if (const ObjectRef tail = Load(laserTail, start)) tail->SetLocalAngle(Heading(moveDir));

    // _MoveToEdgePoint() takes the old end as the new start, so the first leg begins now.
    nextCollideTick = Utils::Tick();
    _MoveToEdgePoint();
    Audio::PlayEffect("laser_fire");
    const auto hum = [] { Audio::PlayEffect("laser"); };
    RunAction(Object(),
              GAction::RepeatForever(GAction::Sequence(GAction::CallFunc(this, hum), GAction::DelayTime(kHumSeconds))));
}

void GameEffectLaser::_CreatLaser() {
    transBody = Load(laserBody, transHead->LocalPosition());
    if (!transBody) return;
    transBody->SetLocalAngle(Heading(moveDir));
    // Starts with no length; MoveHead() stretches it along y.
    transBody->SetLocalScale(Vec3(1, 0, 1));
    laserBodies.push_back(transBody);
    transHead->SetAsLastSibling();
}

// Legs follow each other by the clock, not by the frames on which they ended, so every client draws the same beam.
void GameEffectLaser::_MoveToEdgePoint() {
    prevPoint = transHead->LocalPosition();
    const Vec2 from = Position::UI2View(prevPoint), to = Position::GetCollisionEdgePosView(from, moveDir);
    nextPoint = Position::View2UI(to);
    // A leg of 1280 UI units needs a scale of 2.
    bodyNextScale = glm::distance(prevPoint, nextPoint) / kBodyLength;
    prevCollideTick = nextCollideTick;
    // At the default speed 1500 design pixels take 1000 ms.
    nextCollideTick += static_cast<int64_t>(glm::length(Position::View2Design(to - from)) / speed);
    edgePoints.push_back(from);
}

void GameEffectLaser::Update() {
    _CheckCollision();
    if (!transBody) return;
    if (transHead) {
        MoveHead();
    } else if (!isOver) {
        // The flight is over but the beam still stands, so the last segment keeps growing. It
        // stops once isOver is set, or it would fight the thinning action over the scale.
        transBody->SetLocalScale(transBody->LocalScale() + Vec3(0, kGrowthPerFrame, 0));
    }
}

void GameEffectLaser::MoveHead() {
    if (const int64_t now = Utils::Tick(); now < nextCollideTick) {
        const float t = now <= prevCollideTick ? 0
                                               : static_cast<float>(now - prevCollideTick) /
                                                     static_cast<float>(nextCollideTick - prevCollideTick);
        transHead->SetLocalPosition(Lerp(prevPoint, nextPoint, t));
        // Head and body share t: halfway through the leg the body has half its final scale.
        transBody->SetLocalScale(Vec3(1, t * bodyNextScale, 1));
        return;
    }
    _OnReachEdgePoint();
    if (rebound >= kReflections) {
        // The starts of four legs are stored already; this fifth point closes the last one for
        // _CheckCollision().
        edgePoints.push_back(Position::UI2View(nextPoint));
        Destroy(std::exchange(transHead, nullptr));
        return;
    }
    // The order matters: the new segment is placed at the head and turned along moveDir, both
    // settled by _OnReachEdgePoint().
    _MoveToEdgePoint();
    _CreatLaser();
    ++rebound;
}

void GameEffectLaser::_OnReachEdgePoint() {
    // Snaps to the exact end, because the next leg starts from the head's position.
    transHead->SetLocalPosition(nextPoint);
    transBody->SetLocalScale(Vec3(1, bodyNextScale + kBodyOverhang, 1));
    // The axes are tested separately, so a corner reverses both.
    if (IsAtEdge(nextPoint.x, Position::halfUIWidth)) moveDir.x = -moveDir.x;
    if (IsAtEdge(nextPoint.y, Position::halfUIHeight)) moveDir.y = -moveDir.y;
    transHead->SetLocalAngle(Heading(moveDir));
}

void GameEffectLaser::_CheckCollision() {
    if (!GameView::inst || !IsPlayedHere()) return;
    // The current leg is tested only as far as the head has come; the loop below covers the
    // finished ones.
    if (transHead) ReportFishBetween(Position::UI2View(transHead->LocalPosition()), Position::UI2View(prevPoint));
    for (size_t i = 1; i < edgePoints.size(); ++i) ReportFishBetween(edgePoints[i], edgePoints[i - 1]);
    // After this a fish still in the beam is reported again, so it may be hit more than once.
    if (Time::Frame() % kReportWindowFrames == 0) collideFishes.clear();
}

void GameEffectLaser::ReportFishBetween(Vec2 a, Vec2 b) {
    for (const int fishId : GameView::inst->GetFishAtLine(a, b, laserWidth)) {
        if (std::find(collideFishes.begin(), collideFishes.end(), fishId) != collideFishes.end()) continue;
        collideFishes.push_back(fishId);
        // A beam that is played here but not owned belongs to a robot, whose hits go through an
        // event.
        if (IsOwn()) {
            NetSender::LaserHitFish(fishId);
        } else {
            EventCenter::Trigger(RobotEvent::EVT_ROBOT_LASER_HIT_FISH, {skillId, fishId, seatId});
        }
    }
}

void GameEffectLaser::OnEventLaserEnd(const Args& args) {
    if (!std::exchange(isOver, true)) _LaserOver(args.Long(1));
}

void GameEffectLaser::_LaserOver(int64_t win) {
    readyFire = listener.pass = false;
    if (IsOwn() && Game::play) Game::play->isSkillLaser = false;
    // Only the width shrinks; each segment keeps its length.
    for (const ObjectRef& body : laserBodies)
        RunAction(body, GAction::ScaleTo(kThinningSeconds, 0, body->LocalScale().y, 1));
    // Each catch has booked its own gold. This credit of nothing only keeps the wallet from running ahead of the show.
    BookGain(kWalletHoldSeconds);
    // Waits out the 0.75 seconds of thinning before the sound stops and the win is shown.
    CallAfter(kEndSeconds, [this, win] {
        Audio::StopEffect();
        if (IsOwn() && GameEffect::inst) GameEffect::inst->BigWin(win, evtId, 0);
        End();
    });
}

REEF_COMPONENT(GameEffectLaser);

}  // namespace reef
