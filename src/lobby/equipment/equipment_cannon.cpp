/*
 * Plays an endless firing show on a cannon outside a battle. Waking strips the battle parts and
 * turns the node into a UI one; starting picks what animates it, and Enter plays the entrance
 * before handing over to FireLoop. Each turn of that loop starts a separate routine for its bullet
 * and net or for the fury node, while showFury and noFury carry over from shot to shot. WeaponBase
 * stands apart and only picks an idle pose.
 */
#include "lobby/equipment/equipment_cannon.h"

#include <fmt/format.h>

#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/utils/scene_helpers.h"
#include "core/utils/ui_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "player/weapon.h"

namespace reef {
namespace {

constexpr float kFirstShotDelay = 0.2f, kShotInterval = 1.8f, kFuryShown = 1.4f;
// The net opens ahead of the bullet, where the bullet would land.
constexpr float kFlight = 0.15f, kMuzzle = 100, kNetAhead = 160;
constexpr Vec3 kFuryScale{1, 0.4f, 1};
constexpr int kRareSkin = 109;
constexpr std::string_view kFuryDone = "EVT_SHOW_CANNON_FURY_FIRE_DONE";

/// A battle's cannon steers and fires by its player; a preview has none. Disabled at once, they never start.
void RemoveBattleParts(ObjectRef cannon) {
    for (const auto& component : cannon->GetComponents<Component>()) {
        if (!component->GetClass().name.starts_with("PlayerWeapon")) continue;
        component->SetEnabled(false);
        Destroy(component);
    }
}

}  // namespace

void EquipmentCannon::Describe(Members<EquipmentCannon>& m) {
    REEF_FIELDS(EquipmentCannon, cannonId, animator, skeleton, furyNode, showFury, noFury);
}

// The loaders assign cannonId on what AddComponent returns, so waking must not rely on it.
void EquipmentCannon::OnWake() {
    RemoveBattleParts(Object());
    Utils::Convert2UINode(Object(), false);
}

void EquipmentCannon::OnStart() {
    if (const ObjectRef fury = Object().Find("fury")) {
        fury->SetLocalScale(kFuryScale);
        furyNode = fury;
    }
    animator = Object().GetComponentInChildren<Animator>();
    // A skeleton is looked for only without an animator, so FireLoop drives one of the two at
    // most.
    if (!animator) skeleton = Object().GetComponentInChildren<SkeletonPlayer>();
    StartRoutine(Enter());
}

Routine EquipmentCannon::Enter() {
    if (animator && animator->HasState("enter")) {
        animator->Play("enter");
        // The state change needs a frame to take hold; read sooner, the length could be that of
        // the state before "enter".
        co_await NextFrame();
        co_await Seconds(animator->CurrentLength());
    }
    StartRoutine(FireLoop());
}

Routine EquipmentCannon::FireLoop() {
    co_await Seconds(kFirstShotDelay);
    for (;;) {
        if (animator) {
            animator->Play("fire");
        } else if (skeleton) {
            skeleton->SetAnimation(0, "fire", false);
            skeleton->AddAnimation(0, "standby", true);
        }
        // The old value is used and the flag flipped: from false, the shots go plain, fury, plain,
        // fury.
        const bool fury = std::exchange(showFury, !showFury);
        if (!fury) {
            StartRoutine(Shoot(""));
        } else {
            // A fury node stands in for both bullet and net. It is shown for 1.4 s of the 1.8 s
            // interval, so it is hidden again before the next shot.
            StartRoutine(furyNode ? ShowFury() : Shoot("_fury"));
            EventCenter::Trigger(kFuryDone);
        }
        co_await Seconds(kShotInterval);
    }
}

Routine EquipmentCannon::ShowFury() {
    furyNode->SetActive(true);
    co_await Seconds(kFuryShown);
    furyNode->SetActive(false);
}

Routine EquipmentCannon::Shoot(std::string suffix) {
    ObjectRef bullet;
    if (!noFury) {
        bullet = Asset::LoadPrefab(Object(), "cannon", fmt::format("bullet_{0}{1}", cannonId, suffix), false);
        // The flag sticks: if cannon 5 has no bullet_5_fury, this and later fury shots use
        // bullet_5 and net_5.
        if (!bullet) noFury = true;
    }
    if (noFury) bullet = Asset::LoadPrefab(Object(), "cannon", fmt::format("bullet_{0}", cannonId));
    Vec3 netAt(0, kNetAhead, 0);
    if (bullet) {
        Vec3 at = bullet->LocalPosition();
        // The bullet keeps its template's x and z, starts at y 100 and rises to 200 in 0.15 s; the
        // net opens at 100 + 160 = 260.
        at.y = kMuzzle;
        bullet->SetLocalPosition(at);
        RunAction(bullet, GAction::Sequence(GAction::MoveBy(kFlight, Vec2(0, kMuzzle)), GAction::RemoveSelf()));
        // Only the plain kind is taken off. A kind moves only once a battle has aimed it, so the tethers on the fury
        // bullets of 108 and 109 lie still and the preview's own move carries them.
        Utils::RemoveComponent(bullet, "BulletNodeNormal");
        Utils::Convert2UINode(bullet);
        netAt = at + Vec3(0, kNetAhead, 0);
    }
    co_await Seconds(kFlight);
    const std::string net = fmt::format("net_{0}{1}", cannonId, noFury ? "" : suffix);
    if (const ObjectRef shown = Asset::LoadPrefab(Object(), "cannon", net, false)) {
        shown->SetLocalPosition(netAt);
        Utils::Convert2UINode(shown);
    }
}

void WeaponBase::Describe(Members<WeaponBase>& m) { REEF_FIELDS(WeaponBase, cannonId); }

void WeaponBase::OnStart() {
    if (cannonId != kRareSkin) return;
    const ObjectRef root = Object().Find("root/skeletonGraphic");
    const auto skeleton = root ? root->GetComponent<SkeletonPlayer>() : nullptr;
    if (!skeleton) return;
    // A skin without an entry counts as one with 0 and keeps "standby".
    const auto rare = Weapon::rareGunDict.find("109");
    skeleton->SetAnimation(0, rare != Weapon::rareGunDict.end() && rare->second > 0 ? "standby2" : "standby", true);
}

REEF_COMPONENT(EquipmentCannon);
REEF_COMPONENT(WeaponBase);

}  // namespace reef
