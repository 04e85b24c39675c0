#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/base/prefetch.h"
#include "engine/base/radix_sort.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

/// Depths closer than one step count as equal, so that rounding in a turned transform cannot shuffle a fish's parts.
constexpr float kDepthStepsPerUnit = 4096;
constexpr float kFarthestStep = 2e9f;
constexpr int kOrderLimit = 1 << 23;
/// About a dozen objects.
constexpr size_t kTraceAhead = 40;

uint64_t SortKey(SortingLayer layer, int order, Vec3 position, const View& view) {
    const Mat4& toView = view.worldToView;
    const float depth = glm::dot(Vec4(toView[0].z, toView[1].z, toView[2].z, toView[3].z), Vec4(position, 1));
    const float step = std::min(kFarthestStep, std::max(-kFarthestStep, depth * kDepthStepsPerUnit));
    const uint64_t nearness = uint64_t(double(kFarthestStep) - step + 0.5);
    const uint64_t rank = std::clamp(order, -kOrderLimit, kOrderLimit - 1) + kOrderLimit;
    return uint64_t(int(layer) - int(SortingLayer::Background)) << 56 | rank << 32 | nearness;
}

}  // namespace

bool DrawList::IsSeenBy(const Camera& camera, const Place& place) {
    if (place.camera) return place.camera == &camera;
    return camera.Sees(place.layer) && place.sortingLayer >= camera.firstSortingLayer &&
           place.sortingLayer <= camera.lastSortingLayer;
}

bool DrawList::HasAnythingFor(const Camera& camera) const {
    return std::any_of(places.begin(), places.end(),
                       [&](const auto& place) { return place && IsSeenBy(camera, *place); });
}

void DrawList::NotePlace(const DrawItem& item) {
    const Renderer& renderer = *item.renderer;
    const SceneObject& object = renderer.Object();
    const int layer = object.Layer();
    std::optional<Place>& place = places.emplace_back();
    if (!renderer.SortsByCanvas()) {
        place = {nullptr, &object, object.Position(), layer, renderer.SortingOrder(), renderer.GetSortingLayer()};
    } else if (const Canvas* canvas = item.scope.sortingCanvas) {
        place = {item.scope.camera,   &object, canvas->Object().Position(), layer, canvas->sortingOrder,
                 canvas->sortingLayer};
    }
}

void DrawList::Gather() {
    std::swap(trail, lastTrail);
    trail.clear();
    items.clear();
    places.clear();
    for (const SceneObject* root : World::Roots())
        if (root->ActiveInHierarchy()) Visit(*root, {});
}

// The walk is bound by cache misses. It mostly meets what the last one met, in the same order, so it fetches that
// ahead. Called a dozen thousand times a walk: inlined, it saves a call and the registers that it would keep.
[[gnu::always_inline]] inline void DrawList::Trace(const void* address) {
    const size_t ahead = trail.size() + kTraceAhead;
    if (ahead < lastTrail.size()) Prefetch(lastTrail[ahead], 2);
    trail.push_back(address);
}

void DrawList::Visit(const SceneObject& object, const DrawScope& outer) {
    Trace(&object);
    Trace(object.Children().data());
    for (const SceneObject* child : object.Children()) Prefetch(child);
    // Most objects draw nothing, and their components need not be read.
    if (object.DrawNodeCount() == 0) return VisitChildren(object, outer);
    DrawScope scope = outer;
    const size_t first = items.size();
    bool narrowed = false;
    Trace(object.Components().data());
    for (const auto& component : object.Components()) {
        Trace(component.get());
        DrawNode* node = component->Running() ? component->AsDrawNode() : nullptr;
        if (!node) continue;
        if (Renderer* renderer = node->AsRenderer()) {
            items.push_back({renderer, outer});
        } else {
            node->Narrow(scope);
            narrowed = true;
        }
    }
    for (size_t i = first; i < items.size(); ++i) {
        if (narrowed) items[i].scope = scope;
        NotePlace(items[i]);
    }
    VisitChildren(object, scope);
}

void DrawList::VisitChildren(const SceneObject& object, const DrawScope& scope) {
    for (const SceneObject* child : object.Children())
        if (child->ActiveInHierarchy()) Visit(*child, scope);
}

std::span<const DrawList::Entry> DrawList::Ordered(const Camera* camera, const View& view) {
    entries.clear();
    entries.reserve(items.capacity());
    spare.reserve(items.capacity());
    for (size_t i = 0; i < items.size(); ++i) {
        const std::optional<Place>& place = places[i];
        if (!place || (camera && !IsSeenBy(*camera, *place))) continue;
        entries.push_back(
            {SortKey(place->sortingLayer, place->order, place->position, view), &items[i], place->object});
    }
    // The entries come in tree order, which settles ties.
    const auto before = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) StableSortByKey<Entry, &Entry::key>(entries, spare);
    return entries;
}

}  // namespace reef
