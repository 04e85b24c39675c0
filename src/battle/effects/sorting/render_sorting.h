#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"

namespace reef {

/// True of sprites and particles; a widget always takes the order of its canvas.
bool CanSortItself(const Renderer& renderer);

/// Puts the sprites and particles below its object over their canvas, once.
class UIRenderSorting final : public Component {
public:
    static void Describe(Members<UIRenderSorting>& m);

    std::vector<Ref<Renderer>> RenderList;
    int SortingOrderOffset = 5;

private:
    void Update() override;

    Ref<Canvas> _rootCanvas;
};

/// Moves groups of renderers to one sorting layer.
class OrderLayerSorting final : public Component {
public:
    struct Group {
        static void Describe(Members<Group>& m);

        std::vector<Ref<Renderer>> renderers;
    };

    static void Describe(Members<OrderLayerSorting>& m);

    /// Does nothing unless `orders` has one entry for each group.
    void Init();

    int SortingLayerID = static_cast<int>(SortingLayer::Effect);
    std::vector<Group> meshRenderers;
    std::vector<Vec2> orders;
};

}  // namespace reef
