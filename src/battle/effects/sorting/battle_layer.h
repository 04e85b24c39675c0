#pragma once

#include <string>
#include <string_view>

#include "engine/render/draw_order.h"
#include "engine/scene/component.h"

namespace reef {

/// Where a layer of the battle's screen is drawn.
struct LayerPlace {
    SortingLayer sortingLayer;
    int sortingOrder;
};

/// The places of the battle's layers over the sea, by name; throws for a name that is none of them.
LayerPlace BattleLayerPlace(std::string_view name);

/// Draws the object, with all its widgets, in the named layer.
void PutInBattleLayer(SceneObject& object, std::string_view name);

/// Draws its object, with all its widgets, in one of the battle's layers: `<BattleLayer place="amounts"/>`.
class BattleLayer final : public Component {
public:
    static void Describe(Members<BattleLayer>& m);

    std::string place = "amounts";

private:
    void OnWake() override;
};

}  // namespace reef
