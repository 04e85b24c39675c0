#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/base/prefetch.h"
#include "engine/base/radix_sort.h"
#include "engine/base/workers.h"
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
/// An object with this many children leaves their subtrees to the workers (the sea's fish, say), this many a worker
/// at a time; the rest of the tree is walked by the main thread, in place.
constexpr size_t kWideObject = 64, kChildrenARun = 16;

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
    for (size_t i = 0; i < opened; ++i) {
        const auto& places = stretches[i]->places;
        if (std::any_of(places.begin(), places.end(),
                        [&](const auto& place) { return place && IsSeenBy(camera, *place); }))
            return true;
    }
    return false;
}

namespace {

// The walk is bound by cache misses. It mostly meets what the last one met, in the same order, so it fetches that
// ahead. Called a dozen thousand times a walk: inlined, it saves a call and the registers that it would keep.
[[gnu::always_inline]] inline void Trace(std::vector<const void*>& trail, const std::vector<const void*>& lastTrail,
                                         const void* address) {
    const size_t ahead = trail.size() + kTraceAhead;
    if (ahead < lastTrail.size()) Prefetch(lastTrail[ahead], 2);
    trail.push_back(address);
}

}  // namespace

void DrawList::NotePlace(const DrawItem& item, std::optional<Place>& place) {
    const Renderer& renderer = *item.renderer;
    const SceneObject& object = renderer.Object();
    const int layer = object.Layer();
    if (!renderer.SortsByCanvas()) {
        place = {nullptr, &object, object.Position(), layer, renderer.SortingOrder(), renderer.GetSortingLayer()};
    } else if (const Canvas* canvas = item.scope.sortingCanvas) {
        place = {item.scope.camera,   &object, canvas->Object().Position(), layer, canvas->sortingOrder,
                 canvas->sortingLayer};
    }
}

DrawList::Stretch& DrawList::Open() {
    if (opened == stretches.size()) stretches.push_back(std::make_unique<Stretch>());
    Stretch& stretch = *stretches[opened++];
    std::swap(stretch.trail, stretch.lastTrail);
    stretch.trail.clear();
    stretch.items.clear();
    stretch.places.clear();
    stretch.children = {};
    return stretch;
}

void DrawList::Gather() {
    opened = 0;
    spread.clear();
    open = &Open();
    for (const SceneObject* root : World::Roots())
        if (root->ActiveInHierarchy()) Visit(nullptr, *root, {});
    if (spread.empty()) return;
    // A canvas's scope asks for the cameras, which sorts them: sorted here, the workers only read them.
    Camera::All();
    Workers::ForEach(spread.size(), [&](size_t i) {
        Stretch& stretch = *stretches[spread[i]];
        for (const SceneObject* child : stretch.children)
            if (child->ActiveInHierarchy()) Visit(&stretch, *child, stretch.scope);
    });
}

void DrawList::Spread(const SceneObject& object, const DrawScope& scope) {
    // Worked out here, the matrices above the children are only read by the workers.
    object.WorldMatrix();
    const std::span<SceneObject* const> children = object.Children();
    for (size_t first = 0; first < children.size(); first += kChildrenARun) {
        spread.push_back(opened);
        Stretch& run = Open();
        run.children = children.subspan(first, std::min(kChildrenARun, children.size() - first));
        run.scope = scope;
    }
    open = &Open();
}

void DrawList::Visit(Stretch* own, const SceneObject& object, const DrawScope& outer) {
    Stretch& out = own ? *own : *open;
    Trace(out.trail, out.lastTrail, &object);
    Trace(out.trail, out.lastTrail, object.Children().data());
    for (const SceneObject* child : object.Children()) Prefetch(child);
    // Most objects draw nothing, and their components need not be read.
    if (object.DrawNodeCount() == 0) return VisitChildren(own, object, outer);
    DrawScope scope = outer;
    std::vector<DrawItem>& items = out.items;
    const size_t first = items.size();
    bool narrowed = false;
    Trace(out.trail, out.lastTrail, object.Components().data());
    for (const auto& component : object.Components()) {
        Trace(out.trail, out.lastTrail, component.get());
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
        NotePlace(items[i], out.places.emplace_back());
    }
    VisitChildren(own, object, scope);
}

void DrawList::VisitChildren(Stretch* own, const SceneObject& object, const DrawScope& scope) {
    if (!own && object.Children().size() >= kWideObject) return Spread(object, scope);
    for (const SceneObject* child : object.Children())
        if (child->ActiveInHierarchy()) Visit(own, *child, scope);
}

std::span<const DrawList::Entry> DrawList::Ordered(const Camera* camera, const View& view) {
    entries.clear();
    size_t total = 0;
    for (size_t i = 0; i < opened; ++i) total += stretches[i]->items.size();
    entries.reserve(total);
    spare.reserve(total);
    for (size_t s = 0; s < opened; ++s) {
        const Stretch& stretch = *stretches[s];
        for (size_t i = 0; i < stretch.items.size(); ++i) {
            const std::optional<Place>& place = stretch.places[i];
            if (!place || (camera && !IsSeenBy(*camera, *place))) continue;
            entries.push_back(
                {SortKey(place->sortingLayer, place->order, place->position, view), &stretch.items[i], place->object});
        }
    }
    // The entries come in tree order, which settles ties.
    const auto before = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) StableSortByKey<Entry, &Entry::key>(entries, spare);
    return entries;
}

}  // namespace reef
