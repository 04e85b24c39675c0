/*
 * Runs the tutorial's lock and freeze skills on the client alone. A click that passes the checks
 * starts the cool-down and then the skill, and StopCD ends both, which ties the length of the
 * skill to the cool-down. The guide's buttons add a permission that is withdrawn when the skill
 * stops. The effects are skipped when GameEffect has no instance, but a freeze needs
 * GameViewSingleMode to be awake already.
 */
#include "guide/tutorial/skill_buttons.h"

#include "battle/effects/game_effect.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/texts.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/skill_events.h"
#include "engine/widgets/image.h"
#include "guide/tutorial/game_view_single_mode.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

// Only turns the mode on. The fish to follow is chosen separately and kept in the seat's
// lockFishId.
void StartLock(const PlayerInfo& seat) {
    if (seat.userId == Me::userId) Game::play->isSkillLock = true;
    if (GameEffect::inst) GameEffect::inst->LockEffect(seat.seatId);
    EventCenter::Trigger(Events::SET_LOCK_STAT, {seat.seatId, true, false});
    Audio::PlayEffect("lock");
}

void StopLock(PlayerInfo& seat) {
    if (seat.userId == Me::userId) Game::play->isSkillLock = false;
    // A seat in fury keeps its target and its lock effect, yet both events below still go out.
    if (!seat.isFury) {
        seat.lockFishId = 0;
        if (GameEffect::inst) GameEffect::inst->UnLockEffect(seat.seatId);
    }
    EventCenter::Trigger(Events::SET_LOCK_STAT, {seat.seatId, false, false});
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, {seat.seatId});
}

void StartFreeze() {
    GameViewSingleMode::inst->StopMove();
    if (GameEffect::inst) GameEffect::inst->FreezeEffect();
    Audio::PlayEffect("freeze");
}

void StopFreeze() {
    GameViewSingleMode::inst->ContinueMove();
    if (GameEffect::inst) GameEffect::inst->UnFreezeEffect();
}

// Null when no game is being played, which makes StartSkill and StopSkill do nothing.
Shared<PlayerInfo> OwnSeat() { return Game::playing ? Game::players->Get(Game::seatId) : nullptr; }

}  // namespace

void SkillManagerSingleMode::Describe(Members<SkillManagerSingleMode>& m) {
    m.Base<SkillCooldown>();
    REEF_FIELDS(SkillManagerSingleMode, count, skillId);
    m.Method("OnClick", &SkillManagerSingleMode::OnClick);
    // The cast picks the overload with two arguments, since the name alone would be ambiguous.
    m.Method("StartCD", static_cast<void (SkillManagerSingleMode::*)(int, float)>(&SkillManagerSingleMode::StartCD));
}

// Static, so skillId is the argument here, while StopSkill reads the button's own field of that
// name.
void SkillManagerSingleMode::StartSkill(int skillId) {
    const Shared<PlayerInfo> seat = OwnSeat();
    if (seat && skillId == SkillId::LOCK) StartLock(*seat);
    if (seat && skillId == SkillId::FREEZE) StartFreeze();
}

void SkillManagerSingleMode::StopSkill() {
    const Shared<PlayerInfo> seat = OwnSeat();
    if (seat && skillId == SkillId::LOCK) StopLock(*seat);
    if (seat && skillId == SkillId::FREEZE) StopFreeze();
}

void SkillManagerSingleMode::StartCD(float seconds) {
    bCD = true;
    cdTimer = seconds;
}

void SkillManagerSingleMode::StartCD(int skill, float seconds) {
    if (skill == skillId) StartCD(seconds);
}

void SkillManagerSingleMode::OnClick() {
    if (RefuseWhileCooling()) return;
    if (count <= 0) return MessageTip2::Inst()->Show(Config::Str("string_daojushuliangbuzu"));
    StartCD(cdTotal);
    StartSkill(skillId);
}

void SkillManagerSingleMode::StopCD() {
    SkillCooldown::StopCD();
    StopSkill();
}

void GuideSkillButton::StopCD() {
    SkillManagerSingleMode::StopCD();
    // Each use spends the permission, so the button stays covered until the next AllowUse.
    ForbidUse();
}

void GuideSkillButton::OnClick() {
    if (!isForbid) SkillManagerSingleMode::OnClick();
}

void GuideSkillButton::SetForbidden(bool forbidden) {
    isForbid = forbidden;
    // The mask only shows the state; OnClick goes by the flag.
    maskImage->SetFillAmount(forbidden ? 1 : 0);
}

REEF_COMPONENT(SkillManagerSingleMode);
REEF_COMPONENT(GuideSingleModeLock);
REEF_COMPONENT(GuideSingleModeFreeze);

}  // namespace reef
