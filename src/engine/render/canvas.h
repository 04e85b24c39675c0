#pragma once

#include "engine/base/ref.h"
#include "engine/render/draw_order.h"
#include "engine/render/view.h"

namespace reef {

class Camera;

/// The surface that widgets are drawn on. A root canvas covers its camera's view, with Screen::UiSize as its rectangle.
/// A nested one is part of the canvas above it, unless it overrides the sorting.
class Canvas final : public DrawNode {
public:
    static void Describe(Members<Canvas>& m);
    ~Canvas() override;

    /// The nearest canvas on or above the object, or null.
    static Canvas* Above(const SceneObject& object);

    bool IsRoot() const { return !Outer(); }
    Canvas& Root();
    /// The camera that draws it (the root's `camera`, else the main one) or null, and what that camera sees.
    Camera* DrawnBy();
    View CurrentView();
    /// Screen pixels to a UI unit.
    static float ScaleFactor();

    /// Those in force: a nested canvas that does not override has the ones of the canvas above it.
    SortingLayer GetSortingLayer() const;
    int SortingOrder() const;
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayerNamed(name); }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Lays a root canvas over its camera's view. It does so itself when it is enabled and in every frame.
    void Fit();

    void Narrow(DrawScope& scope) override;

    bool overrideSorting = false;
    /// A root canvas that keeps its own place and size, such as a label on a fish.
    bool worldSpace = false;
    Ref<Camera> camera;

private:
    friend class DrawList;

    void OnEnable() override;
    void OnDisable() override;
    Canvas* Outer() const;
    const Canvas& SortingSource() const;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

/// Fades everything on and below its object, and can take it out of the pointer's reach.
class CanvasGroup final : public DrawNode {
public:
    static void Describe(Members<CanvasGroup>& m);

    void Narrow(DrawScope& scope) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips the widgets on and below its object to the object's rectangle (to its upright bounds, when turned).
class RectClip : public DrawNode {
public:
    static void Describe(Members<RectClip>& m);

    void Narrow(DrawScope& scope) override;
};

}  // namespace reef
