/*
 * Turns a seat's cannon, swaps the model on it and answers the battle events of its seat. Init
 * ties the battery to a player, and the seat listeners set up in OnEnable drop what arrives before
 * that. Aim points come to Rotate from shots, from the locked fish in Update and from Nudge;
 * ApplyAim makes the last one into an angle for cannon and wing alike. New models go through
 * SetModel, which applies the stored aim again so that the newcomer points where the old one did.
 */
#include "battle/engine/seats/player_battery.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/position.h"
#include "battle/engine/seats/player_wing.h"
#include "battle/protocol/game.h"
#include "config/cannons.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "core/events/ui_events.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/widgets/text.h"
#include "net/requests/cannon.h"
#include "player/me.h"

namespace reef {
namespace {

// Degrees to either side of the line from the seat to the muzzle.
constexpr float kWidestTurn = 98;
constexpr int kDefaultSkin = 1;
// A repeated aim point is ignored, so a model swapped in is turned by a point a hair beside the last one; before the
// first aim that turns it towards the middle of the screen.
constexpr Vec2 kModelNudge{0.01f, 0}, kLaserEndNudge{0.001f, 0};

}  // namespace

void PlayerBattery::Describe(Members<PlayerBattery>& m) {
    REEF_FIELDS(PlayerBattery, weaponRoot, wingRoot, spLock, plate, textMultiple);
    m.Method("MoveToSeat", &PlayerBattery::MoveToSeat);
    m.Method("OnEventClearWeapon", &PlayerBattery::OnEventClearWeapon);
    m.Method("getPlayerInfo", &PlayerBattery::getPlayerInfo);
}

void PlayerBattery::Init(Shared<PlayerInfo> player) {
    playerInfo = std::move(player);
    // Place comes before RefreshCannon, whose SetModel ends in ApplyAim, which measures from
    // seatPos and firePos.
    Place();
    textMultiple->SetText(std::to_string(playerInfo->curWeapon->multiple));
    RefreshCannon();
    if (const Ref<PlayerWing> wing = wingRoot->GetComponent<PlayerWing>()) wing->Init(playerInfo);
}

// The seat is compared when the event arrives, not when the listener is set up, so OnEnable may
// run before Init.
void PlayerBattery::HearForSeat(std::string_view event, Callback<void(const Args&)> listener) {
    Hear(event, [this, listener](const Args& args) {
        if (playerInfo && args.Int(0) == playerInfo->seatId) listener(args);
    });
}

void PlayerBattery::OnEnable() {
    // Turning and firing name the player by user id; the events heard through HearForSeat lead
    // with a seat number.
    const auto isMine = [this](const Args& args) { return playerInfo && args.Long(0) == playerInfo->userId; };
    Hear(Events::ROTATE_BATTERY, [this, isMine](const Args& args) {
        if (isMine(args)) Rotate(args.Get<Vec2>(1));
    });
    Hear(Events::FIRE_BATTERY, [this, isMine](const Args& args) {
        if (isMine(args) && weapon) weapon->Fire();
    });
    Hear(Events::FISH_DIE, [this](const Args& args) {
        if (args.Int(0) == lockedFishId) lockedFishId = 0;
    });
    Hear(Events::SCREEN_SIZE_CHANGED, &PlayerBattery::Place);

    HearForSeat(Events::EVT_MULTIPLE_CHANGED, {this, &PlayerBattery::OnMultipleChanged});
    // The skin is swapped first because the bounce runs on the current weapon, which must already
    // be the new one.
    HearForSeat(Events::EVT_WEAPON_CHANGED, [this] {
        RefreshCannon();
        ChangeWeaponEffect();
    });
    HearForSeat(Events::BATTERY_LOCK_FISH, [this](const Args& args) { lockedFishId = args.Int(1); });
    HearForSeat(Events::BATTERY_UNLOCK_FISH, [this] { lockedFishId = 0; });
    HearForSeat(Events::SET_FURY_STAT, [this](const Args& args) {
        if (weapon) args.Bool(1) ? weapon->PlayRareGunEffect() : weapon->StopRareGunEffect();
    });

    HearForSeat(Events::LASER_BEGIN, [this](const Args& args) {
        SetModel(Asset::LoadPrefab(weaponRoot, "ui_cannon", fmt::format("laser_{}", args.Int(1))));
        Nudge(kModelNudge);
    });
    HearForSeat(Events::LASER_FIRE, [this](const Args& args) {
        Rotate(args.Get<Vec2>(1));
        PlayState("show");
    });
    // RefreshCannon puts the seat's own skin back first, so "over" is asked of that skin, not of
    // the laser.
    HearForSeat(Events::LASER_END, [this] {
        RefreshCannon();
        Nudge(kLaserEndNudge);
        PlayState("over");
    });
    HearForSeat(Events::DRILL_SET, [this] {
        SetModel(Asset::LoadPrefab(weaponRoot, "ui_cannon", "cannon_drill"));
        Nudge(kModelNudge);
        Audio::PlayEffect("boss_1401_set");
    });
    HearForSeat(Events::DRILL_FIRE, [this](const Args& args) {
        RefreshCannon();
        ChangeWeaponEffect();
        // The small offset keeps Rotate from dropping the shot's point when it equals the last one
        // or is (0, 0).
        Rotate(args.Get<Vec2>(1) + kModelNudge);
        Audio::StopEffect();
    });
}

void PlayerBattery::OnStart() {
    // With a room already entered there is no glide to wait for, so the end of the move is
    // announced at once. PlayerChangeMultiple shows its buttons on this event.
    if (playerInfo && playerInfo->userId == Me::userId && Game::roomId > 0)
        EventCenter::Trigger(Events::BATTERY_MOVE_END);
}

void PlayerBattery::Update() {
    // playerInfo needs no check after lockedFishId: only a seat listener makes the id nonzero, and
    // those run only with a player set. A laser or drill keeps its aim whatever is locked.
    if (!Game::playing || lockedFishId == 0 || playerInfo->laserSkillId != 0 || playerInfo->isDrill) return;
    if ((playerInfo->isFury && !CanPayForFury(*playerInfo)) || IsPreviewingLockedMultiple()) return;
    // For a fish that is gone GetFishPosUI gives (0, 0), which Rotate ignores, so the cannon keeps
    // its last direction.
    if (const Ref<BattleWorld> world = BattleWorld::Current()) Rotate(world->GetFishPosUI(lockedFishId));
}

void PlayerBattery::Place() {
    if (!playerInfo) return;
    relativeSeat = Position::GetRelativeSeat(playerInfo->seatId);
    seatPos = Position::GetSeatPositionUI(relativeSeat);
    firePos = Position::GetFirePositionUI(relativeSeat);
    Object().SetLocalPosition(seatPos);
    Object().SetLocalAngle(relativeSeat > 2 ? 180 : 0);
    // The plate repeats the battery's angle: at the far seats two half turns add up to 360
    // degrees, which is upright.
    plate->SetLocalAngle(Object().LocalAngle());
}

void PlayerBattery::Rotate(Vec2 point) {
    if (point == Vec2(0) || point == touchPos) return;
    touchPos = point;
    ApplyAim();
}

// With no aim yet, (0, 0) moved by (0.01, 0) no longer counts as empty, so Rotate accepts it.
void PlayerBattery::Nudge(Vec2 by) { Rotate(touchPos + by); }

void PlayerBattery::ApplyAim() {
    if (touchPos == Vec2(0)) return;
    // The signed angle from the seat's axis to the aim, by cross and dot product. With the seat at
    // (0, -300), the muzzle at (0, -200) and the point (100, -100), axis is (0, 100) and aim (100,
    // 100), so the turn is -45. A turn of 120 would be held at 98. As the axis comes from the seat
    // itself, the far seats need no case of their own.
    const Vec2 axis = firePos - seatPos, aim = touchPos - firePos;
    const float turn = std::atan2(axis.x * aim.y - axis.y * aim.x, glm::dot(axis, aim)) * kRadToDeg;
    const float angle = std::clamp(turn, -kWidestTurn, kWidestTurn);
    if (weapon) weapon->Object().SetLocalAngle(angle);
    wingRoot->SetLocalAngle(angle);
}

void PlayerBattery::SetModel(ObjectRef model) {
    if (weapon) {
        // Hidden before it is destroyed, so that the old and new models are not seen together.
        weapon->Object().SetActive(false);
        Destroy(weapon->Object());
    }
    // A failed load leaves weapon null, hence the checks before its uses. A model without a weapon
    // component gets the plain PlayerWeapon, whose Fire does nothing.
    weapon = model ? model->GetOrAddComponent<PlayerWeapon>() : nullptr;
    if (weapon) weapon->playerInfo = playerInfo;
    ApplyAim();
}

void PlayerBattery::RefreshCannon() {
    ObjectRef model =
        Asset::LoadPrefab(weaponRoot, "cannon", "cannon_" + Config::GetCannonResStr(playerInfo->cannonId), false);
    if (!model) {
        // The record itself is changed, so the next refresh asks for the default skin straight
        // away.
        playerInfo->cannonId = kDefaultSkin;
        model = Asset::LoadPrefab(weaponRoot, "cannon", "cannon_1");
        if (!model) Log::Error("Failed load weapon gameobject : cannon_1");
        // The request changes the own player's skin, so it is not for another seat's battery to send.
        if (playerInfo->userId == Me::userId) NetSender::ChangeWeapon(kDefaultSkin);
    }
    SetModel(model);
}

void PlayerBattery::ChangeWeaponEffect() {
    // Three steps of 1/30 s make a bounce of 0.1 s, from 0.6 through 0.8 back to full size.
    const auto step = [](float scale) { return GAction::ScaleTo(1.f / 30, scale); };
    if (weapon) RunAction(weapon->Object(), GAction::Sequence(step(0.6f), step(0.8f), step(1)));
    Destroy(Asset::LoadPrefab(Object(), "ui_effect", "cannon_choose_fire"), 3);
}

void PlayerBattery::PlayState(std::string_view state) {
    const Ref<Animator> animator = weapon ? weapon->Object().GetComponentInChildren<Animator>() : nullptr;
    // Skins differ in the states they have; one without the state stays as it is.
    if (animator && animator->HasState(state)) animator->Play(state);
}

void PlayerBattery::OnMultipleChanged(const Args& args) {
    textMultiple->SetText(std::to_string(args.Long(1)));
    // The third argument is true for the preview of a locked multiple that PlayerChangeMultiple
    // announces.
    spLock->SetActive(args.Bool(2));
    ChangeWeaponEffect();
}

void PlayerBattery::OnEventClearWeapon(const Args& args) {
    if (args.Int(0) != playerInfo->seatId || !weapon) return;
    // weapon is emptied before the 0.4 s of shrinking starts, so shots, aims and SetModel leave
    // the old model alone, and RemoveSelf takes it away at the end.
    RunAction(std::exchange(weapon, nullptr)->Object(),
              GAction::Sequence(GAction::ScaleBy(0.1f, 0.9f, 0.9f, 0.9f), GAction::ScaleBy(0.1f, 1.2f, 1.2f, 1.2f),
                                GAction::ScaleTo(0.2f, 0), GAction::RemoveSelf()));
}

void PlayerBattery::MoveToSeat() {
    if (playerInfo->seatId != Game::seatId) return;
    const auto flash = [this] { Destroy(Asset::LoadPrefab(Object(), "ui_effect", "ui_paotai_guiwei01"), 2); };
    // BATTERY_MOVE_END follows 1.6 s after the call: 0.1 of waiting, 1 of gliding and 0.5 after
    // the flash.
    RunAction(Object(),
              GAction::Sequence(GAction::DelayTime(0.1f),
                                GAction::MoveTo(1, Position::GetBatteryPositionUI(relativeSeat) - Vec2(0, 26)),
                                GAction::CallFunc(this, flash), GAction::DelayTime(0.5f),
                                GAction::CallFunc(this, [] { EventCenter::Trigger(Events::BATTERY_MOVE_END); })));
}

REEF_COMPONENT(PlayerBattery);

}  // namespace reef
