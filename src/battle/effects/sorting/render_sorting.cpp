/*
 * Sets the sorting layer or order of renderers from code. UIRenderSorting waits in Update until
 * there is a canvas above its object, and then places the renderers it finds relative to that
 * canvas. OrderLayerSorting acts when Init is called and changes layers alone, leaving the orders
 * within them as they are.
 */
#include "battle/effects/sorting/render_sorting.h"

#include "engine/anim/particle_system.h"

namespace reef {

REEF_COMPONENT(UIRenderSorting);
REEF_COMPONENT(OrderLayerSorting);

bool CanSortItself(const Renderer& renderer) {
    return !renderer.SortsByCanvas() || dynamic_cast<const ParticleSystem*>(&renderer);
}

void UIRenderSorting::Describe(Members<UIRenderSorting>& m) {
    m.Base<Component>();
    m.Field("RenderList", &UIRenderSorting::RenderList);
    m.Field("SortingOrderOffset", &UIRenderSorting::SortingOrderOffset);
}

void UIRenderSorting::Update() {
    // Once a canvas is held nothing more is done, so renderers added later, or a later change of
    // the canvas's order, are not picked up.
    if (_rootCanvas) return;
    _rootCanvas = Canvas::Above(Object());
    if (!_rootCanvas) return;
    RenderList = Object().GetComponentsInChildren<Renderer>(true);
    std::erase_if(RenderList, [](const Ref<Renderer>& renderer) { return !CanSortItself(*renderer); });
    for (const Ref<Renderer>& renderer : RenderList) {
        // An order counts only within a layer, and particles that were drawn with the canvas have none of their own.
        if (renderer->SortsByCanvas()) renderer->SetSortingLayer(_rootCanvas->GetSortingLayer());
        // With a canvas order of 10 and the default offset of 5, they all get 15.
        renderer->SetSortingOrder(_rootCanvas->SortingOrder() + SortingOrderOffset);
    }
}

void OrderLayerSorting::Group::Describe(Members<Group>& m) { m.Field("renderers", &Group::renderers); }

void OrderLayerSorting::Describe(Members<OrderLayerSorting>& m) {
    m.Base<Component>();
    m.Field("SortingLayerID", &OrderLayerSorting::SortingLayerID);
    m.Field("meshRenderers", &OrderLayerSorting::meshRenderers);
    m.Field("orders", &OrderLayerSorting::orders);
    m.Method("Init", &OrderLayerSorting::Init);
}

void OrderLayerSorting::Init() {
    if (orders.size() != meshRenderers.size()) return;
    for (const Group& group : meshRenderers)
        for (const Ref<Renderer>& renderer : group.renderers)
            renderer->SetSortingLayer(static_cast<SortingLayer>(SortingLayerID));
}

}  // namespace reef
