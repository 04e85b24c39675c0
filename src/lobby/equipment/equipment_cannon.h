#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace reef {

class Animator;
class SkeletonPlayer;

/// Makes a cannon shown outside a battle fire a bullet and a net now and then, every other shot its fury shot.
class EquipmentCannon final : public Component {
public:
    static void Describe(Members<EquipmentCannon>& m);

    int cannonId = 0;
    Ref<Animator> animator;
    Ref<SkeletonPlayer> skeleton;
    ObjectRef furyNode;
    bool showFury = false;
    bool noFury = false;  ///< the cannon has no fury bullet of its own

private:
    void OnWake() override;
    void OnStart() override;
    Routine Enter();
    Routine FireLoop();
    Routine ShowFury();
    Routine Shoot(std::string suffix);
};

/// On a cannon's template: the rare cannon stands in its upgraded pose once it has been upgraded.
class WeaponBase final : public Component {
public:
    static void Describe(Members<WeaponBase>& m);

    int cannonId = 0;

private:
    void OnStart() override;
};

}  // namespace reef
