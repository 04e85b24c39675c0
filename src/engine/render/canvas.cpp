/*
 * Fits root canvases to their camera's view and narrows the scope that the draw walk carries down
 * the object tree. Enabled canvases share one list, gone through in the Input phase and again in
 * the Layout phase. DrawList copies the outer scope for an object with draw nodes and hands the
 * copy to Narrow of its running nodes that are not renderers. The result holds for the object's
 * own renderers and for its subtree.
 */
#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

/// Never freed: a canvas may be destroyed among the statics.
std::vector<Canvas*>& enabledCanvases = *new std::vector<Canvas*>;

void FitAll() {
    // By index: a new size reaches components that may enable or disable canvases.
    for (size_t i = 0; i < enabledCanvases.size(); ++i) enabledCanvases[i]->Fit();
}

// Before the updates, so that they see a new screen size, and after them, to follow a camera that has moved.
[[maybe_unused]] const bool kJoined =
    World::Join(World::Phase::Input, [] { FitAll(); }) && World::Join(World::Phase::Layout, [] { FitAll(); });

}  // namespace

REEF_COMPONENT(Canvas);
REEF_COMPONENT(CanvasGroup);
REEF_COMPONENT(RectClip);

void Canvas::Describe(Members<Canvas>& m) {
    m.Base<Component>();
    m.Field("overrideSorting", &Canvas::overrideSorting);
    m.Property(
        "sortingLayer", +[](Canvas& self) { return SortingLayerName(self.sortingLayer); },
        +[](Canvas& self, std::string_view name) { self.SetSortingLayer(name); });
    m.Field("sortingOrder", &Canvas::sortingOrder);
    m.Field("worldSpace", &Canvas::worldSpace);
    m.Field("camera", &Canvas::camera);
}

Canvas::~Canvas() { std::erase(enabledCanvases, this); }

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

Canvas* Canvas::Above(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (at->DrawNodeCount() == 0) continue;
        for (const auto& component : at->Components())
            if (auto* canvas = dynamic_cast<Canvas*>(component->AsDrawNode())) return canvas;
    }
    return nullptr;
}

// Starts at the parent, since Above would otherwise find this very canvas.
Canvas* Canvas::Outer() const {
    const ObjectRef parent = Object().Parent();
    return parent ? Above(*parent) : nullptr;
}

Canvas& Canvas::Root() {
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

// The root's choice counts, so a nested canvas's own `camera` is ignored; a chosen camera that is
// not running gives way to the main one.
Camera* Canvas::DrawnBy() {
    const Ref<Camera> chosen = Root().camera;
    return chosen && chosen->Running() ? chosen.Get() : Camera::Main();
}

View Canvas::CurrentView() {
    const Camera* drawnBy = DrawnBy();
    return drawnBy ? drawnBy->CurrentView() : View::Default();
}

float Canvas::ScaleFactor() { return Screen::Size().y / Screen::UiSize().y; }

// Climbs to the nearest canvas that overrides, or else to the root. Narrow picks the scope's
// sorting canvas by the same rule, so keep the two in step.
const Canvas& Canvas::SortingSource() const {
    const Canvas* outer = overrideSorting ? nullptr : Outer();
    return outer ? outer->SortingSource() : *this;
}

SortingLayer Canvas::GetSortingLayer() const { return SortingSource().sortingLayer; }

int Canvas::SortingOrder() const { return SortingSource().sortingOrder; }

void Canvas::Fit() {
    if (worldSpace || !IsRoot()) return;
    SceneObject& object = Object();
    const Camera* drawnBy = DrawnBy();
    const Vec2 size = Screen::UiSize();
    // With an orthographic size of 5 and a UI height of 640, the scale is 2 * 5 / 640 = 0.015625,
    // so 640 UI units span 10 world units.
    const float scale = drawnBy ? 2 * drawnBy->OrthographicSize() / size.y : 1 / kUiUnitsPerWorldUnit;
    const Vec2 centre = drawnBy ? Vec2(drawnBy->Object().Position()) : Vec2(0);

    // Each setter touches the whole tree below.
    if (object.Size() != size) object.SetSize(size);
    if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(scale);
    if (Vec2(object.Position()) != centre) object.SetPosition(centre);
}

// A world-space canvas leaves the camera null, so DrawList lets each camera judge it by layer and
// sorting layer. Overriding the sorting also drops the clip from above, but alpha and the pointer
// flags stay. The canvas is stored last because both tests need the outer one.
void Canvas::Narrow(DrawScope& scope) {
    if (!scope.canvas) scope.camera = worldSpace ? nullptr : DrawnBy();
    if (!scope.canvas || overrideSorting) {
        scope.sortingCanvas = this;
        scope.clip.reset();
    }
    scope.canvas = this;
}

void CanvasGroup::Describe(Members<CanvasGroup>& m) {
    m.Base<Component>();
    m.Field("alpha", &CanvasGroup::alpha);
    m.Field("interactable", &CanvasGroup::interactable);
    m.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// Alphas multiply, so 0.5 within 0.5 gives 0.25; a flag once false stays false further down.
void CanvasGroup::Narrow(DrawScope& scope) {
    scope.alpha *= Clamp01(alpha);
    scope.interactable = scope.interactable && interactable;
    scope.blocksRaycasts = scope.blocksRaycasts && blocksRaycasts;
}

void RectClip::Describe(Members<RectClip>& m) { m.Base<Component>(); }

void RectClip::Narrow(DrawScope& scope) {
    const Rect local = Object().LocalRect();
    Rect clip{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            const Vec2 corner = Object().ToWorld({x, y, 0});
            clip = {glm::min(clip.min, corner), glm::max(clip.max, corner)};
        }
    }
    if (scope.clip) clip = {glm::max(clip.min, scope.clip->min), glm::min(clip.max, scope.clip->max)};
    // Clips at x 0 to 10 and 20 to 30 intersect as 20 to 10; raising the maximum to 20 leaves an
    // empty rectangle, not an inverted one.
    scope.clip = {clip.min, glm::max(clip.min, clip.max)};
}

}  // namespace reef
