#pragma once

#include <memory>
#include <string_view>

#include "engine/render/draw_order.h"
#include "engine/render/material.h"

namespace reef {

class Painter;

/// A component that draws.
class Renderer : public DrawNode {
public:
    /// Widgets take their camera, layer, order and depth from their canvas and are not drawn outside one.
    enum class Sorting { Own, ByCanvas };

    /// Fields: material, sortingLayer, sortingOrder.
    static void Describe(Members<Renderer>& m);

    /// Emits its quads. It must not create, destroy or move objects.
    virtual void Draw(Painter& painter) = 0;

    bool SortsByCanvas() const { return sorting == Sorting::ByCanvas; }
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayerNamed(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Null is the default material. Changing it changes every renderer that shares it.
    const MaterialPtr& SharedMaterial() const { return material; }
    void SetMaterial(MaterialPtr shared);
    /// A copy that this renderer alone uses, made when the material is shared.
    Material& OwnMaterial();

    /// Values that take the place of the material's, for this renderer alone.
    Properties& Overrides();
    const Properties* OverridesIfAny() const { return overrides && !overrides->Empty() ? overrides.get() : nullptr; }

    Renderer* AsRenderer() final { return this; }

protected:
    explicit Renderer(Sorting sorting = Sorting::Own) : sorting(sorting) {}
    void SetSorting(Sorting how) { sorting = how; }

private:
    Sorting sorting;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaterialPtr material;
    bool ownsMaterial = false;
    std::unique_ptr<Properties> overrides;
};

}  // namespace reef
