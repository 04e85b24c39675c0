/*
 * Restyles scene objects for the UI and converts UI coordinates to pixels. Colour changes work by
 * swapping the material on graphics, fades by one tween per graphic. Convert2UINode readies a
 * model for a window in steps that can be switched off singly, and leaves the marking of renderers
 * to _AddSortingNode.
 */
#include "core/utils/ui_helpers.h"

#include "battle/engine/position.h"
#include "core/assets/asset.h"
#include "core/utils/scene_helpers.h"
#include "core/utils/web_images.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"

namespace reef::Utils {
namespace {

void SetMaterialDownwards(Graphic& graph, const MaterialPtr& material) {
    graph.SetMaterial(material);
    for (const SceneObject* child : graph.Object().Children()) {
        if (const auto below = child->GetComponent<Graphic>()) SetMaterialDownwards(*below, material);
    }
}

// The test makes marking repeatable: a root that is marked by Convert2UINode and met again by
// _AddSortingNode still gets one marker.
void MarkForSorting(SceneObject& object) {
    constexpr std::string_view kMarker = "SortingNode";
    if (!object.GetComponent(kMarker)) object.AddComponent(kMarker);
}

}  // namespace

void SetHeadSprite(std::string_view url, Ref<Image> head) {
    // A player without a picture of their own wears the bottle.
    ShowPicture(head, url, "atlas_head", "fish_head_bottle");
}

void FadeTo(ObjectRef root, float alpha, float time) {
    for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>(true)) {
        // Each tween starts from the graphic's own alpha, but all end at the same value, so
        // differences in transparency are not kept.
        Tweens::Number(graphic->Object(), graphic->Alpha(), alpha, time, {graphic.Get(), &Graphic::SetAlpha});
    }
}

void SetGray(Ref<Graphic> graph, bool isRecursion) {
    if (isRecursion) return SetMaterialDownwards(*graph, GetGrayMat());
    graph->SetMaterial(GetGrayMat());
}

// The flag is ignored, so materials of graphics below are cleared even if SetGray was called
// without recursion.
void SetNormal(Ref<Graphic> graph, bool) { SetMaterialDownwards(*graph, nullptr); }

MaterialPtr GetGrayMat() { return Material::Find("grey"); }

void Convert2UINode(ObjectRef go, bool setScale, bool setRoot, bool setChildren, bool setParticle) {
    SetLayer(go, "UI");
    if (setScale) go->SetLocalScale(kUiUnitsPerWorldUnit);
    if (setRoot) MarkForSorting(*go);
    if (setChildren) _AddSortingNode(go);
    // This comes after the marking because _AddSortingNode passes over objects with a particle
    // system: added earlier, it would leave a renderer on the root unmarked when `setRoot` is
    // false.
    if (setParticle && !go->GetComponent<ParticleSystem>()) go->AddComponent<ParticleSystem>()->SetEnabled(false);
}

void _AddSortingNode(ObjectRef root) {
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(true)) {
        // The window's own graphics are renderers here too, and they already take their order from the canvas.
        if (!renderer->SortsByCanvas() && !renderer->GetComponent<ParticleSystem>()) MarkForSorting(renderer->Object());
    }
}

Rect GetWebViewFrame(Vec2 uiBL, Vec2 uiTR) {
    const Vec2 ui(Position::uiWidth, Position::uiHeight);
    // UI y grows upwards and pixel y downwards, hence the minus and the pairing of left with top.
    // With a UI of 1000 by 500 on a display of 2000 by 1000, the corners (-100, -50) and (100, 50)
    // give the pixels (800, 400) and (1200, 600).
    const auto pixel = [&](float x, float y) { return Screen::Size() * (Vec2(x, -y) + ui / 2.f) / ui; };
    return {pixel(uiBL.x, uiTR.y), pixel(uiTR.x, uiBL.y)};
}

}  // namespace reef::Utils
