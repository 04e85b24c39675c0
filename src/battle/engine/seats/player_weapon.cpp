/*
 * Plays the shots, sounds and fury beams of the cannon models. PlayerBattery gives a weapon its
 * playerInfo and then calls Fire and the two rare-gun methods. Beam cannons also hear the lock
 * events themselves and keep their own lockedFishId, from which Update decides in each frame
 * whether the beam shows and how long it is. Subclasses fill in Idle, HasBeam and SetEffect, while
 * the base keeps the lock and the beam.
 */
#include "battle/engine/seats/player_weapon.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/cannons.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/random.h"
#include "player/me.h"

namespace reef {

bool CanPayForFury(const PlayerInfo& player) {
    // A fury shot costs the stake times the level plus one: a stake of 500 at level 2 needs 1500
    // gold. The product is formed in 64 bits, as it could overflow an int.
    return player.gold >= int64_t{player.curWeapon->costGold} * (int64_t{Me::furyLevel} + 1);
}

bool IsPreviewingLockedMultiple() {
    const Shared<PlayerInfo> me = Game::players ? Game::players->me() : nullptr;
    // A preview puts only curWeapon ahead of maxWeapon, so comparing the ids is enough. Without a
    // player the answer is false.
    return me && me->curWeapon->weaponId > me->maxWeapon->weaponId;
}

namespace {

constexpr std::string_view kBeamSound = "fury_laser";

void PlayRandomFireSound() { Audio::PlayEffect(fmt::format("fire{}", Random::Range(1, 7))); }

bool IsOwn(const PlayerInfo& player) { return player.userId == Me::userId; }

class PlayerWeaponCannon final : public PlayerWeapon {
    void OnWake() override { animator = Object().GetComponentInChildren<Animator>(); }

    void Fire() override {
        if (!animator) return;
        animator->Play("fire");
        const auto skin = Config::GetPaotai(playerInfo->cannonId);
        // The animation plays for any seat, the sound only for the own one.
        if (!IsOwn(*playerInfo) || !skin) return;
        if (Game::play->isSkillFury) {
            Audio::PlayEffect(skin->fury_audio);
        } else if (skin->fire_audio == "fire") {
            // The name "fire" stands for a numbered set of sounds, not for one of them.
            PlayRandomFireSound();
        } else {
            Audio::PlayEffect(skin->fire_audio);
        }
    }

    Ref<Animator> animator;
};

/// A cannon that holds a beam on the locked fish while its seat is in fury.
class BeamCannon : public PlayerWeapon {
public:
    static void Describe(Members<BeamCannon>& m) { REEF_FIELDS(BeamCannon, bulletFuryEffect, furyEffects); }

protected:
    void OnEnable() override {
        Hear(Events::FIRE_ALLOW, [this](const Args& args) {
            if (args.Int(0) == Game::seatId) canFire = args.Bool(1);
        });
        Hear(Events::BATTERY_LOCK_FISH, [this](const Args& args) {
            if (args.Int(0) == playerInfo->seatId) lockedFishId = args.Int(1);
        });
        // In fury an unlock leaves lockedFishId as it is, so the beam stays on the fish until that
        // fish goes or another is locked.
        Hear(Events::BATTERY_UNLOCK_FISH, [this](const Args& args) {
            if (args.Int(0) == playerInfo->seatId && !playerInfo->isFury) LetGo();
        });
        Hear(Events::FISH_DIE, &BeamCannon::OnFishGone);
    }

    void OnFishGone(const Args& args) {
        if (args.Int(0) == lockedFishId) LetGo();
    }

    virtual void Idle() {}
    virtual bool HasBeam() const { return true; }
    /// The beam's length in UI units.
    virtual void SetEffect(float /*length*/) {}

    int lockedFishId = 0;

private:
    void OnStart() override {
        // A model can be put in after the lock was taken or the fury began, when those events have
        // already passed, so both states are read from the player's record.
        lockedFishId = playerInfo->lockFishId;
        ShowBeam(false);
        if (playerInfo->isFury) PlayRareGunEffect();
    }

    void Update() override {
        constexpr float kPictureLength = 640;
        if (!Game::players || !BattleWorld::Current()) return;
        // Covers the release of a fish as well: LetGo only clears the id, and the beam goes out
        // here.
        if (lockedFishId == 0 || !canFire || IsPreviewingLockedMultiple()) return ShowBeam(false);
        if (!playerInfo->isFury) return;
        if (!CanPayForFury(*playerInfo)) return ShowBeam(false);
        if (!HasBeam()) return;
        // Only the length is worked out here. The direction comes from PlayerBattery, which turns
        // the whole model towards the locked fish.
        const Vec2 muzzle = Position::GetFirePositionUI(Position::GetRelativeSeat(playerInfo->seatId));
        const float length = glm::distance(muzzle, BattleWorld::Current()->GetFishPosUI(lockedFishId));
        ShowBeam(true);
        // The picture is 640 units long at scale 1, so a fish 960 units away gives a scale of 1.5.
        bulletFuryEffect->SetLocalScale({1, length / kPictureLength, 1});
        SetEffect(length);
    }

    void LetGo() {
        lockedFishId = 0;
        Idle();
    }

    void ShowBeam(bool shown) {
        bulletFuryEffect->SetActive(shown);
        for (const ObjectRef& effect : furyEffects) effect->SetActive(shown);
    }

    ObjectRef bulletFuryEffect;
    std::vector<ObjectRef> furyEffects;  // what glows on the cannon and its base while the beam is on
    bool canFire = true;
};

// In fury the beam stands in for the firing animation, and its sound needs a locked fish.
class AnimatedBeamCannon : public BeamCannon {
protected:
    void OnWake() override { animator = Object().GetComponentInChildren<Animator>(); }

    void Fire() override {
        if (!animator) return;
        if (!playerInfo->isFury) animator->Play("fire");
        if (!IsOwn(*playerInfo)) return;
        if (!playerInfo->isFury) {
            PlayRandomFireSound();
        } else if (lockedFishId != 0) {
            Audio::PlayEffect(kBeamSound);
        }
    }

    Ref<Animator> animator;
};

class PlayerWeaponCannon113 final : public AnimatedBeamCannon {
    void OnEnable() override {
        // The base sets up the lock and death listeners; without this call the cannon would never
        // learn of a new lock.
        BeamCannon::OnEnable();
        // Here a fish that swims off the screen is let go like a dead one.
        Hear(Events::INNER_FISH_OUT_SCREEN, [this](const Args& args) { OnFishGone(args); });
    }
};

class PlayerWeaponLaserCannon : public AnimatedBeamCannon {
    void Fire() override {
        // Started only when it is not already running, so that quick shots do not set it back to
        // its beginning.
        if (animator && playerInfo->isFury && animator->CurrentState() != "fire_fury") animator->Play("fire_fury");
        AnimatedBeamCannon::Fire();
    }

    void Idle() override {
        if (animator) animator->Play("idle");
    }
};

class PlayerWeaponLaserCannonMesh final : public PlayerWeaponLaserCannon {
public:
    static void Describe(Members<PlayerWeaponLaserCannonMesh>& m) {
        m.Base<BeamCannon>();
        REEF_FIELDS(PlayerWeaponLaserCannonMesh, effect);
    }

private:
    void SetEffect(float length) override {
        // The beam runs along the model's y axis, so a length of 960 puts its end at (0, 960).
        effect->SetLocalPosition(Vec3(0, length, 0));
        effect->SetEuler(Vec3(0));
    }

    ObjectRef effect;  // at the beam's end
};

/// The mech, whose rare form unfolds in fury and gains a beam.
class PlayerWeaponCannon109 final : public BeamCannon {
public:
    static void Describe(Members<PlayerWeaponCannon109>& m) {
        m.Base<BeamCannon>();
        REEF_FIELDS(PlayerWeaponCannon109, chibang, skeleton);
    }

private:
    void OnEnable() override {
        BeamCannon::OnEnable();
        Hear(Events::INNER_FISH_OUT_SCREEN, [this](const Args& args) { OnFishGone(args); });
    }

    int RareLevel() const {
        // A player without an entry for this gun counts as level 0, the plain form.
        const auto found = playerInfo->rareGunDict.find("109");
        return found == playerInfo->rareGunDict.end() ? 0 : found->second;
    }

    // The beam needs a level above 0, while the unfolding and the beam's sound ask for exactly 1.
    bool HasBeam() const override { return RareLevel() > 0; }

    void Idle() override {
        if (skeleton) skeleton->SetAnimation(0, "standby", true);
    }

    void PlayThen(std::string_view once, float seconds, std::string_view looped) {
        if (!skeleton) return;
        // Clearing first drops a loop that an earlier call queued, which could otherwise still cut
        // in.
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, once, false);
        skeleton->AddAnimation(0, looped, true, seconds);
    }

    void Fire() override {
        // The own unfolded mech returns early so that "fire" does not replace its fury pose; only
        // the beam's sound is heard.
        if (playerInfo->isFury && IsOwn(*playerInfo) && RareLevel() == 1) {
            Audio::PlayEffect(kBeamSound);
            return;
        }
        if (playerInfo->isFury) {
            Audio::PlayEffect(Config::GetPaotai(playerInfo->cannonId)->fury_audio);
        } else if (IsOwn(*playerInfo)) {
            PlayRandomFireSound();
        }
        PlayThen("fire", 0.27f, "standby");
    }

    void PlayRareGunEffect() override {
        // The battery and OnStart both call this, so fury is tested here again.
        if (RareLevel() != 1 || !playerInfo->isFury || !skeleton) return;
        PlayThen("changebefore", 3, "standby2");
        // The wings come out halfway through the 3 s before "standby2" takes over.
        CallAfter(1.5f, [this] { chibang->SetActive(true); });
    }

    void StopRareGunEffect() override {
        if (RareLevel() != 1 || !skeleton) return;
        PlayThen("changeafter", 3, "standby");
        CancelCalls();  // a fury that ends within 1.5 s would otherwise unfold the wings after it
        chibang->SetActive(false);
    }

    ObjectRef chibang;  // its wings of light
    Ref<SkeletonPlayer> skeleton;
};

}  // namespace

REEF_COMPONENT(PlayerWeapon);
REEF_COMPONENT(PlayerWeaponCannon);
REEF_COMPONENT(PlayerWeaponCannon109);
REEF_COMPONENT(PlayerWeaponCannon113);
REEF_COMPONENT(PlayerWeaponLaserCannon);
REEF_COMPONENT(PlayerWeaponLaserCannonMesh);

}  // namespace reef
