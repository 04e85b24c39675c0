#pragma once

#include <set>

#include "engine/scene/component.h"

namespace reef {

/// The server holds a big catch's reward in a box until the client claims it. This is the register of unclaimed boxes,
/// and a component that commits an effect's credit and claims its box when the effect is destroyed.
class GameEffectSettleBox final : public Component {
public:
    static inline std::set<int> boxIdSet;

    static void Describe(Members<GameEffectSettleBox>& m);

    /// An id of 0 or below is no box.
    static void AddSettleBox(int boxId);
    static Ref<GameEffectSettleBox> Create(ObjectRef effect, int boxId, int evtId);
    /// Commits the credit, if there is one, and claims the box unless that has been done.
    static void GetSettleBox(int boxId, int evtId);
    static void GetAllSettleBox();

    int evtId = 0, boxId = 0;

private:
    void OnDestroy() override;
};

}  // namespace reef
