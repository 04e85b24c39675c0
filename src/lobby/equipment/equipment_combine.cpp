/*
 * Puts a wing and a cannon, loaded by id, under two parent nodes. Starting finds the parents that
 * were not assigned and shows the ids held in the fields; later calls to LoadWingAndCannon replace
 * both through the Show routine. LoadWing and LoadCannon also work alone, each clearing only its
 * own parent.
 */
#include "lobby/equipment/equipment_combine.h"

#include "config/cannons.h"
#include "core/assets/asset.h"
#include "core/utils/ui_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "lobby/equipment/equipment_cannon.h"
#include "lobby/wings/wing_property.h"

namespace reef {

void EquipmentCombine::Describe(Members<EquipmentCombine>& m) {
    REEF_FIELDS(EquipmentCombine, wingId, cannonId, wingParent, cannonParent);
    m.Method("LoadWingAndCannon", &EquipmentCombine::LoadWingAndCannon);
    m.Method("LoadWing", &EquipmentCombine::LoadWing);
    m.Method("LoadCannon", &EquipmentCombine::LoadCannon);
}

void EquipmentCombine::LoadWingAndCannon(int wing, int cannon, float wingScale, float cannonScale) {
    wingParent->DestroyChildren();
    cannonParent->DestroyChildren();
    if (wing <= 0 && cannon <= 0) return;
    // An earlier Show may still be waiting out its wing's entrance; left running, it would later
    // put its own cannon in place of the new one.
    StopRoutines();
    StartRoutine(Show(wing, cannon, wingScale, cannonScale));
}

ObjectRef EquipmentCombine::LoadWing(int wing, float scale, bool entrance) {
    wingParent->DestroyChildren();
    if (wing <= 0) return nullptr;
    const ObjectRef model = Asset::LoadPrefab(wingParent, "ui_wing", std::to_string(wing));
    if (!model) return nullptr;
    model->SetLocalScale(Vec3(scale));
    Utils::Convert2UINode(model, false);
    const auto skeletons = model->GetComponentsInChildren<SkeletonPlayer>();
    // Skeletons win over an animator and go straight to their looping idle, so the entrance flag
    // matters only to a wing without skeletons.
    if (skeletons.empty()) {
        if (const auto animator = model->GetComponentInChildren<Animator>())
            animator->Play(entrance ? "Show" : "Stand");
    }
    for (const auto& skeleton : skeletons) skeleton->SetAnimation(0, "standby", true);
    return model;
}

/// Preview templates of a cannon ("_ui") take the place of its battle template where there are any.
ObjectRef EquipmentCombine::LoadCannon(int cannon, float scale) {
    cannonParent->DestroyChildren();
    if (cannon <= 0) return nullptr;
    const std::string name = "cannon_" + Config::GetCannonResStr(cannon);
    ObjectRef model = Asset::LoadPrefab(cannonParent, "cannon", name + "_ui", false);
    if (!model) model = Asset::LoadPrefab(cannonParent, "cannon", name);
    if (!model) return nullptr;
    model->SetLocalScale(Vec3(scale));
    // This component makes the model fire; it needs the id to name its bullets and nets.
    model->AddComponent<EquipmentCannon>()->cannonId = cannon;
    return model;
}

void EquipmentCombine::OnStart() {
    if (!wingParent) wingParent = Object().Find("wingParent");
    if (!cannonParent) cannonParent = Object().Find("cannonParent");
    LoadWingAndCannon(wingId, cannonId, 1, 1);
}

Routine EquipmentCombine::Show(int wing, int cannon, float wingScale, float cannonScale) {
    const ObjectRef model = LoadWing(wing, wingScale, true);
    if (cannon <= 0) co_return;
    // Without a wing there is nothing to wait for: wing 0 with cannon 3 loads the cannon at once.
    if (model) co_await Seconds(WingProperty::ShowTimeOf(model));
    LoadCannon(cannon, cannonScale);
}

REEF_COMPONENT(EquipmentCombine);

}  // namespace reef
