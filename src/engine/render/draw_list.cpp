#include "engine/render/draw_list.h"

#include <algorithm>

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

uint64_t SortKey(SortingLayer layer, int order, const SceneObject& object, const View& view) {
    const Mat4& toView = view.worldToView;
    const float depth = glm::dot(Vec4(toView[0].z, toView[1].z, toView[2].z, toView[3].z), object.WorldMatrix()[3]);
    const float step = std::min(kFarthestStep, std::max(-kFarthestStep, depth * kDepthStepsPerUnit));
    const uint64_t nearness = uint64_t(double(kFarthestStep) - step + 0.5);
    const uint64_t rank = std::clamp(order, -kOrderLimit, kOrderLimit - 1) + kOrderLimit;
    return uint64_t(int(layer) - int(SortingLayer::Background)) << 56 | rank << 32 | nearness;
}

}  // namespace

bool DrawList::IsSeenBy(const Camera& camera, const DrawItem& item) {
    const Renderer& renderer = *item.renderer;
    const Canvas* canvas = renderer.SortsByCanvas() ? item.scope.sortingCanvas : nullptr;
    if (canvas && item.scope.camera) return item.scope.camera == &camera;
    if (!camera.Sees(renderer.Object().Layer())) return false;
    const SortingLayer layer = canvas ? canvas->sortingLayer : renderer.GetSortingLayer();
    return layer >= camera.firstSortingLayer && layer <= camera.lastSortingLayer;
}

bool DrawList::HasAnythingFor(const Camera& camera) const {
    return std::any_of(items.begin(), items.end(), [&](const DrawItem& item) { return IsSeenBy(camera, item); });
}

void DrawList::Gather() {
    items.clear();
    for (const SceneObject* root : World::Roots())
        if (root->ActiveInHierarchy()) Visit(*root, {});
}

void DrawList::Visit(const SceneObject& object, const DrawScope& outer) {
    DrawScope scope = outer;
    const size_t first = items.size();
    bool narrowed = false;
    for (const auto& component : object.Components()) {
        DrawNode* node = component->Running() ? component->AsDrawNode() : nullptr;
        if (!node) continue;
        if (Renderer* renderer = node->AsRenderer()) {
            items.push_back({renderer, outer});
        } else {
            node->Narrow(scope);
            narrowed = true;
        }
    }
    if (narrowed)
        for (size_t i = first; i < items.size(); ++i) items[i].scope = scope;

    for (const SceneObject* child : object.Children())
        if (child->ActiveInHierarchy()) Visit(*child, scope);
}

std::span<const DrawList::Entry> DrawList::Ordered(const Camera* camera, const View& view) {
    entries.clear();
    entries.reserve(items.capacity());
    for (const DrawItem& item : items) {
        if (camera && !IsSeenBy(*camera, item)) continue;
        const Renderer& renderer = *item.renderer;
        if (!renderer.SortsByCanvas())
            entries.push_back(
                {SortKey(renderer.GetSortingLayer(), renderer.SortingOrder(), renderer.Object(), view), &item});
        else if (const Canvas* canvas = item.scope.sortingCanvas)
            entries.push_back({SortKey(canvas->sortingLayer, canvas->sortingOrder, canvas->Object(), view), &item});
    }
    const auto before = [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.item < b.item; };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) std::sort(entries.begin(), entries.end(), before);
    return entries;
}

}  // namespace reef
