/*
 * Loads wings and cannons in the lobby's previews, lets time pass with Run, and then reads what
 * stands in the scene. Two tests build a combine root, hand it a pair of ids and look at the
 * children under its two parents; the third loads a cannon prefab straight onto the canvas.
 * Nothing is read before a Run, since the previews fill and animate over time.
 */
#include <gmock/gmock.h>

#include "core/assets/asset.h"
#include "engine/anim/skeleton_player.h"
#include "engine/scene/world.h"
#include "lobby/equipment/equipment_cannon.h"
#include "lobby/equipment/equipment_combine.h"
#include "player/weapon.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

class EquipmentPreviews : public ClientFixture {
protected:
    /// A combine preview with its two parents, started with nothing to show.
    static ObjectRef Combine() {
        const ObjectRef root = SceneObject::Create("combine", World::Find("/main_canvas"));
        SceneObject::Create("wingParent", root);
        SceneObject::Create("cannonParent", root);
        root->AddComponent<EquipmentCombine>();
        Run(0.1f);
        return root;
    }

    static void Load(ObjectRef root, int wing, int cannon) {
        root->GetComponent<EquipmentCombine>()->LoadWingAndCannon(wing, cannon, 1, 1);
        Run(0.1f);
    }

    static int Children(ObjectRef root, std::string_view parent) { return root->Find(parent)->ChildCount(); }
};

TEST_F(EquipmentPreviews, TheCannonWaitsForTheWingToBeSeen) {
    const ObjectRef root = Combine();
    Load(root, 0, 1);
    EXPECT_EQ(Children(root, "wingParent"), 0);
    EXPECT_EQ(Children(root, "cannonParent"), 1) << "no wing, no wait";

    // The cannon of the first load is gone once the wing stands: its parent falls from one child
    // to none, and the new cannon is there only after the longer run.
    Load(root, 13901, 1);
    EXPECT_EQ(Children(root, "wingParent"), 1);
    EXPECT_EQ(Children(root, "cannonParent"), 0);
    Run(2);
    EXPECT_EQ(Children(root, "cannonParent"), 1);
    EXPECT_TRUE(root->Find("cannonParent")->Child(0)->GetComponent<EquipmentCannon>());
}

TEST_F(EquipmentPreviews, APreviewCannonFiresWithoutItsBattleParts) {
    const ObjectRef root = Combine();
    // Wing 0 loads no wing, so the cannon is already in place after Load's short run and can be
    // fetched as the first child.
    Load(root, 0, 101);
    const ObjectRef cannon = root->Find("cannonParent")->Child(0);
    EXPECT_FALSE(cannon->GetComponent("PlayerWeaponLaserCannon"));
    const auto preview = cannon->GetComponent<EquipmentCannon>();
    // The lengths of the two runs place each check between shots: after 1 s the fury is due, and
    // 1.2 s later it has had its turn.
    Run(1);
    EXPECT_TRUE(preview->showFury) << "the first shot was plain, the next is its fury";
    EXPECT_FALSE(preview->noFury);
    Run(1.2f);
    EXPECT_FALSE(preview->showFury);
    EXPECT_TRUE(preview->noFury) << "this cannon has no fury bullet of its own, so plain ones stand in from now on";
}

TEST_F(EquipmentPreviews, TheRareCannonStandsInItsUpgradedPoseWhereverItIsShown) {
    for (const auto& [upgraded, pose] : {std::pair{0, "standby"}, std::pair{1, "standby2"}}) {
        // Set before the prefab loads, so that the new cannon finds the entry when it picks its
        // pose.
        Weapon::rareGunDict["109"] = upgraded;
        const ObjectRef cannon = Asset::LoadPrefab(World::Find("/main_canvas"), "cannon", "cannon_109");
        Run(0.1f);
        const ObjectRef rig = cannon->Find("root/skeletonGraphic");
        ASSERT_TRUE(rig);
        EXPECT_EQ(rig->GetComponent<SkeletonPlayer>()->CurrentState(), pose) << upgraded;
        Destroy(cannon);
        Run(0.1f);
    }
}

}  // namespace
}  // namespace reef
