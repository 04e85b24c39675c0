#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace reef {

/// A wing and a cannon shown together: the wing makes its entrance first, and the cannon follows once it has been seen.
class EquipmentCombine final : public Component {
public:
    static void Describe(Members<EquipmentCombine>& m);

    void LoadWingAndCannon(int wing, int cannon, float wingScale, float cannonScale);
    /// None for an id of 0 or less.
    ObjectRef LoadWing(int wing, float scale, bool entrance);
    ObjectRef LoadCannon(int cannon, float scale);

    int wingId = 0, cannonId = 0;
    ObjectRef wingParent, cannonParent;

private:
    void OnStart() override;
    Routine Show(int wing, int cannon, float wingScale, float cannonScale);
};

}  // namespace reef
