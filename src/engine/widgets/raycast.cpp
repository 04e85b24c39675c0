/*
 * Answers which widgets lie under a screen point, and converts points between the screen and a
 * widget's own plane. Raycasts and ScreenToLocal share MeetPlane, fed with a ray from the view of
 * the canvas concerned. RaycastAll gathers its hits from the draw order and asks the filters last,
 * about the widgets that were really hit.
 */
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer.h"

namespace reef {
namespace {

View ViewOf(const SceneObject& object) {
    Canvas* canvas = Canvas::Above(object);
    return canvas ? canvas->CurrentView() : View::Default();
}

/// Solves origin + x * right + y * up = the ray, which unlike inverting the matrix also works when z is scaled to 0.
std::optional<Vec2> MeetPlane(const SceneObject& object, const Ray& ray) {
    const Mat4& world = object.WorldMatrix();
    // A right of (2,0,0), an up of (0,2,0), an offset of (4,6,-10) and a ray along z give a volume
    // of 4 and the local point (8,12) / 4 = (2,3).
    const Vec3 right(world[0]), up(world[1]), offset = ray.origin - Vec3(world[3]);
    const float volume = glm::dot(glm::cross(right, up), ray.direction);
    // Zero when an axis is scaled to 0 or the ray runs along the plane; infinities and NaN are
    // turned away too.
    if (!std::isnormal(volume)) return {};
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)) /
           volume;
}

bool PassesThrough(ObjectRef object, Vec2 screen) {
    // One running filter that lets the point through, here or on an ancestor, is enough to drop
    // the widget.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            if (filter && component->Running() && !filter->StopsPointerAt(screen)) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<RaycastHit> Pointer::RaycastAll(Vec2 screen) {
    static std::vector<DrawItem> items;
    items.clear();
    CollectDrawOrder(items);

    std::vector<RaycastHit> hits;
    const Canvas* rayCanvas = nullptr;
    Ray ray;
    // What is drawn last is frontmost, hence the backward walk.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const DrawScope& scope = item->scope;
        if (!item->renderer->SortsByCanvas() || !scope.canvas || !scope.blocksRaycasts) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(item->renderer);
        if (!graphic || !graphic->raycastTarget) continue;
        // `rayCanvas` starts as null and `scope.canvas` is not null here, so the first item sets
        // `ray`; later ones reuse it until the canvas changes.
        if (std::exchange(rayCanvas, scope.canvas) != scope.canvas)
            ray = scope.canvas->CurrentView().ScreenToRay(screen);

        SceneObject& object = graphic->Object();
        const Rect rect = object.LocalRect();
        const auto point = MeetPlane(object, ray);
        if (!point || !Rect{rect.min - graphic->raycastPadding, rect.max + graphic->raycastPadding}.Contains(*point))
            continue;
        const Vec3 world = object.ToWorld(Vec3(*point, 0));
        if (!scope.clip || scope.clip->Contains(world)) hits.push_back({object, world});
    }
    std::erase_if(hits, [&](const RaycastHit& hit) { return PassesThrough(hit.object, screen); });
    return hits;
}

bool Pointer::IsOverUi(Vec2 screen) { return !RaycastAll(screen).empty(); }
bool Pointer::IsOverUi() { return IsOverUi(Input::PointerPosition()); }

std::optional<Vec2> Pointer::ScreenToLocal(const SceneObject& object, Vec2 screen) {
    return MeetPlane(object, ViewOf(object).ScreenToRay(screen));
}

Vec2 Pointer::LocalToScreen(const SceneObject& object, Vec2 local) {
    return ViewOf(object).WorldToScreen(object.ToWorld(Vec3(local, 0)));
}

}  // namespace reef
